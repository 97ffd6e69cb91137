#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace ui {

// The bold heading above a screen's content ("BİRİM LİSTESİ").
QLabel *heading(const QString &text, QWidget *parent);

} // namespace ui
