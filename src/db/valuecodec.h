#pragma once

// Internal to src/db: moving values between QVariant and Firebird message buffers.

#include "db/fbapi.h"

#include <QVariant>

#include <vector>

namespace db {

// Where one parameter or column sits in a message buffer, and what it is.
struct Slot
{
    unsigned type = 0; // SQL_xxx without the nullable bit
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned charSet = 0;
};

std::vector<Slot> readSlots(Firebird::IMessageMetadata *metadata, FbStatus &status);

// What blob reads and writes need.
struct BlobContext
{
    Firebird::IAttachment *attachment;
    Firebird::ITransaction *transaction;
    FbStatus &status;
    int serverPort = 0; // blob calls to a server are watched (serverwatch.h)
};

// Writes `value` into `message` converted to the slot's type. A value that does not convert
// throws a DbError conversion error; a text longer than the slot a string truncation error.
// `name` names the parameter in those messages.
void encodeParameter(const QVariant &value, const Slot &slot, unsigned char *message,
                     BlobContext &blobs, const QString &name);

// Reads the slot's value: NULL is an invalid QVariant.
QVariant decodeField(const Slot &slot, const unsigned char *message, BlobContext &blobs);

bool isNullField(const Slot &slot, const unsigned char *message);

} // namespace db
