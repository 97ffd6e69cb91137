#pragma once

#include "ui/filedialogs.h"

#include <QList>

#include <deque>
#include <functional>

namespace ui {

// FileDialogs for tests: records every request (caption, filter, suggested name) and answers
// from a queue, in order: a path, or std::nullopt for a cancelled dialog. A dialog with no
// answer queued is reported to the failure handler (by default qFatal) and cancelled.
//
//   auto script = std::make_unique<ui::ScriptedFileDialogs>();
//   script->answer(dir.filePath(u"liste"_s)); // ".csv" is added as the real dialog's is
//   ui::installFileDialogs(std::move(script));
class ScriptedFileDialogs final : public FileDialogs
{
public:
    struct Request
    {
        QString caption;
        QString filter;
        QString suggested;
    };
    using FailureHandler = std::function<void(const QString &problem)>;

    explicit ScriptedFileDialogs(FailureHandler onFailure = {});

    void answer(std::optional<QString> path);
    const QList<Request> &requests() const { return m_requests; }
    int pendingAnswers() const { return int(m_answers.size()); }

protected:
    std::optional<QString> chooseSaveFile(const QString &caption, const QString &filter,
                                          const QString &suggested) override;

private:
    FailureHandler m_onFailure;
    std::deque<std::optional<QString>> m_answers;
    QList<Request> m_requests;
};

} // namespace ui
