/*
 * Classifies stored explanation text and converts RTF into a small HTML subset a QTextEdit can
 * show. RtfReader walks the RTF one character at a time, keeping the current format in an RtfState
 * that is pushed on '{' and restored on '}', so formatting and hidden destinations end with their
 * group. Control words change that state or emit characters; emitted text passes through openSpan,
 * which opens a styled span only when the format changes, and is HTML-escaped into m_html.
 */
#include "budget/richtext.h"

#include "core/win1254.h"

#include <QSet>
#include <QTextDocument>

#include <vector>

namespace budget {

namespace {

// Group-scoped state: a copy is pushed for every '{', so changes made inside a group vanish at its
// '}'.
struct RtfState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool skip = false;   // inside a destination that is not shown
    int unicodeSkip = 1; // characters that stand in for a \uN character (\ucN)
};

// Only the three styles that become span styles decide whether the open span can be reused; skip
// and unicodeSkip play no part.
bool sameFormat(const RtfState &a, const RtfState &b)
{
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline;
}

// Destinations whose text is not part of the document.
bool isHiddenDestination(const QString &word)
{
    // Matched as whole words, so only the exact names listed hide their group; an unlisted
    // destination not marked with \* still shows its text.
    static const QSet<QString> hidden = {
        QStringLiteral("fonttbl"),    QStringLiteral("colortbl"),
        QStringLiteral("stylesheet"), QStringLiteral("info"),
        QStringLiteral("pict"),       QStringLiteral("object"),
        QStringLiteral("header"),     QStringLiteral("footer"),
        QStringLiteral("headerl"),    QStringLiteral("headerr"),
        QStringLiteral("footerl"),    QStringLiteral("footerr"),
        QStringLiteral("listtable"),  QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),    QStringLiteral("generator"),
        QStringLiteral("themedata"),  QStringLiteral("colorschememapping"),
        QStringLiteral("datastore"),  QStringLiteral("latentstyles"),
        QStringLiteral("xmlnstbl"),   QStringLiteral("filetbl"),
        QStringLiteral("revtbl"),     QStringLiteral("pgdsctbl"),
        QStringLiteral("fldinst"),    QStringLiteral("bkmkstart"),
        QStringLiteral("bkmkend"),    QStringLiteral("nonshppict"),
    };
    return hidden.contains(word);
}

class RtfReader
{
public:
    explicit RtfReader(const QString &rtf) : m_text(rtf) {}

    QString html()
    {
        std::vector<RtfState> stack;
        RtfState state;
        bool nextIsIgnorable = false;
        int pendingSkip = 0; // fallback characters still to drop after a \uN
        qsizetype i = 0;
        while (i < m_text.size()) {
            const QChar c = m_text.at(i);
            if (c == u'{') {
                stack.push_back(state);
                ++i;
            } else if (c == u'}') {
                // A '}' with nothing to close is dropped and leaves the state unchanged.
                if (!stack.empty()) {
                    state = stack.back();
                    stack.pop_back();
                }
                ++i;
            } else if (c == u'\\') {
                // The continue skips the reset below, so a \* mark survives until the control word
                // right after it, e.g. {\*\xyz text} hides its whole group.
                i = controlAt(i + 1, state, nextIsIgnorable, pendingSkip);
                continue;
            } else if (c == u'\r' || c == u'\n') {
                // Raw line ends in RTF source are not text; only \par and its kin, or a backslash
                // before a line end, make breaks.
                ++i;
            } else {
                if (pendingSkip > 0)
                    --pendingSkip;
                else
                    emitText(c, state);
                ++i;
            }
            // Any ordinary character between \* and a control word cancels the ignorable mark.
            nextIsIgnorable = false;
        }
        closeSpan();
        return m_html;
    }

private:
    // Reads the control word or symbol after a backslash at `pos`; returns where reading goes on.
    qsizetype controlAt(qsizetype pos, RtfState &state, bool &nextIsIgnorable, int &pendingSkip)
    {
        if (pos >= m_text.size())
            return pos;
        const QChar c = m_text.at(pos);
        if (!c.isLetter()) {
            switch (c.unicode()) {
            case u'\'': {
                bool ok = false;
                // Two hex digits follow \'; such a byte also counts as a fallback character when
                // one is pending.
                const int byte = m_text.mid(pos + 1, 2).toInt(&ok, 16);
                if (ok) {
                    if (pendingSkip > 0)
                        --pendingSkip;
                    else
                        emitText(charOfByte(byte), state);
                }
                // Three characters are consumed even when the hex does not parse, so the digits
                // are never shown as text.
                return pos + 3;
            }
            case u'*':
                nextIsIgnorable = true;
                return pos + 1;
            case u'~':
                emitText(QChar(0x00A0), state);
                return pos + 1;
            case u'\\':
            case u'{':
            case u'}':
                emitText(c, state);
                return pos + 1;
            case u'\r':
            case u'\n':
                emitBreak(state);
                return pos + 1;
            default: // \- \_ \: and the like
                return pos + 1;
            }
        }
        qsizetype end = pos;
        // A control word is a run of ASCII letters, then an optional signed number: \b0 reads as
        // word b with parameter 0, \fs24 as fs with 24.
        while (end < m_text.size() && m_text.at(end).isLetter() && m_text.at(end).unicode() < 128)
            ++end;
        const QString word = m_text.mid(pos, end - pos);
        qsizetype numberEnd = end;
        if (numberEnd < m_text.size() && m_text.at(numberEnd) == u'-')
            ++numberEnd;
        while (numberEnd < m_text.size() && m_text.at(numberEnd).isDigit())
            ++numberEnd;
        bool hasParam = false;
        const int param = m_text.mid(end, numberEnd - end).toInt(&hasParam);
        qsizetype next = numberEnd;
        // One space after a control word is its delimiter and is consumed, so in \b text the shown
        // text starts at t.
        if (next < m_text.size() && m_text.at(next) == u' ')
            ++next; // the delimiter belongs to the control word

        // Hiding sets skip in the current group's state, so text stays suppressed until the
        // group's closing brace restores the saved state.
        if (nextIsIgnorable || isHiddenDestination(word)) {
            state.skip = true;
            nextIsIgnorable = false;
            return next;
        }
        nextIsIgnorable = false;
        applyWord(word, hasParam, param, state, pendingSkip);
        return next;
    }

    void applyWord(const QString &word, bool hasParam, int param, RtfState &state, int &pendingSkip)
    {
        // A word with no parameter or a non-zero one switches a style on; \b0 or \i0 switch it
        // off.
        const bool on = !hasParam || param != 0;
        if (word == u"par" || word == u"line" || word == u"sect" || word == u"page") {
            emitBreak(state);
        } else if (word == u"tab") {
            emitText(u'\t', state);
        } else if (word == u"b") {
            state.bold = on;
        } else if (word == u"i") {
            state.italic = on;
        } else if (word == u"ul") {
            state.underline = on;
        } else if (word == u"ulnone") {
            state.underline = false;
        } else if (word == u"plain") {
            state.bold = state.italic = state.underline = false;
        } else if (word == u"ansicpg" && hasParam) {
            // The code page is reader-wide, not per group: \ansicpg1252 makes every later \'hh
            // byte map to the code point of the same value.
            m_win1254 = param == 1254;
        } else if (word == u"uc" && hasParam) {
            state.unicodeSkip = param;
        } else if (word == u"u" && hasParam) {
            emitText(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)), state);
            pendingSkip = state.unicodeSkip;
        } else if (word == u"emdash") {
            emitText(QChar(0x2014), state);
        } else if (word == u"endash") {
            emitText(QChar(0x2013), state);
        } else if (word == u"bullet") {
            emitText(QChar(0x2022), state);
        } else if (word == u"lquote" || word == u"rquote") {
            emitText(word == u"lquote" ? QChar(0x2018) : QChar(0x2019), state);
        } else if (word == u"ldblquote" || word == u"rdblquote") {
            emitText(word == u"ldblquote" ? QChar(0x201C) : QChar(0x201D), state);
        }
    }

    QChar charOfByte(int byte) const
    {
        return m_win1254 ? core::win1254ToChar(static_cast<unsigned char>(byte))
                         : QChar(static_cast<char16_t>(byte));
    }

    void emitText(QChar c, const RtfState &state)
    {
        if (state.skip)
            return;
        // Hidden text returns before this, so hidden runs never open or close spans.
        openSpan(state);
        switch (c.unicode()) {
        case u'<':
            m_html += QStringLiteral("&lt;");
            break;
        case u'>':
            m_html += QStringLiteral("&gt;");
            break;
        case u'&':
            m_html += QStringLiteral("&amp;");
            break;
        case u'\t':
            // A tab becomes four non-breaking spaces, since HTML would collapse an ordinary tab.
            m_html += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
            break;
        default:
            m_html += c;
        }
    }

    void emitBreak(const RtfState &state)
    {
        if (state.skip)
            return;
        m_html += QStringLiteral("<br/>");
    }

    void openSpan(const RtfState &state)
    {
        // An open span with the same three styles is continued, so a run of bold characters yields
        // one span rather than one per character.
        if (m_spanOpen && sameFormat(m_spanFormat, state))
            return;
        closeSpan();
        if (!state.bold && !state.italic && !state.underline)
            return;
        QString style;
        if (state.bold)
            style += QStringLiteral("font-weight:bold;");
        if (state.italic)
            style += QStringLiteral("font-style:italic;");
        if (state.underline)
            style += QStringLiteral("text-decoration:underline;");
        m_html += QStringLiteral("<span style=\"") + style + QStringLiteral("\">");
        m_spanOpen = true;
        m_spanFormat = state;
    }

    void closeSpan()
    {
        if (!m_spanOpen)
            return;
        m_html += QStringLiteral("</span>");
        m_spanOpen = false;
    }

    // Refers to the caller's string, which must outlive the reader; rtfToHtml uses it within one
    // expression.
    const QString &m_text;
    QString m_html;
    bool m_spanOpen = false;
    RtfState m_spanFormat;
    bool m_win1254 = true; // the Turkish code page unless the document names another
};

} // namespace

TextKind textKind(const QString &text)
{
    // Leading whitespace is ignored for the RTF test; Qt::mightBeRichText's guess then decides
    // between HTML and plain text.
    if (text.trimmed().startsWith(QStringLiteral("{\\rtf")))
        return TextKind::Rtf;
    if (Qt::mightBeRichText(text))
        return TextKind::Html;
    return TextKind::Plain;
}

QString rtfToHtml(const QString &rtf)
{
    return RtfReader(rtf).html();
}

} // namespace budget
