/*
 * Runs the operation inside one try block and turns a caught RecordError or DbError into a message
 * and a false result.
 */
#include "ui/gridguard.h"

#include "db/dberror.h"
#include "ui/messages.h"
#include "ui/recordsource.h"

namespace ui {

bool guarded(const std::function<bool()> &operation)
{
    try {
        return operation();
    } catch (const RecordError &error) {
        // A rule error with an empty message refuses the operation without showing anything.
        if (!error.message().isEmpty())
            messages().warning(error.message());
    } catch (const db::DbError &error) {
        messages().error(error.userMessage());
    }
    return false;
}

} // namespace ui
