#pragma once

#include <QStringList>
#include <QTextStream>

namespace data {

// True when the command line asks for "--create-database".
bool isCreateDatabaseCommand(const QStringList &arguments);

// korvelika --create-database [--year YYYY] [--folder DIR]
// Makes "TSNR<year>.GDB" in DIR (default: the current folder's "DATA"; year default: this
// year), prints where it wrote on `out` and returns 0. An existing file, a bad option or a
// database error is reported on `err` in Turkish, and the result is not 0.
// `arguments` are the program's arguments without the program name.
int runCreateDatabaseCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace data
