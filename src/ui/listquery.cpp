/*
 * Sets a list's statement and parameters on its query model and opens it, reporting database
 * errors to the user.
 */
#include "ui/listquery.h"

#include "ui/messages.h"
#include "ui/querymodel.h"

#include "db/dberror.h"

namespace ui {

void openList(QueryModel &model, const ListQuery &query)
{
    try {
        model.setSql(query.sql);
        for (auto it = query.params.cbegin(); it != query.params.cend(); ++it)
            model.bind(it.key(), it.value());
        model.open();
    } catch (const db::DbError &error) {
        // Closing is what leaves the list empty after a failed query.
        model.close();
        messages().error(error.userMessage());
    }
}

} // namespace ui
