#pragma once

#include <QChar>
#include <QStringView>

#include <vector>

// The tolerant JSON reader shared by the document tree (JsonTree.h) and the streaming import
// (JsonImport.cpp). It scans the text once and reports what it finds to a sink, so that one
// set of reading rules serves a tree of heap nodes and a table built in a few passes without
// any node storage.
//
// What it accepts beyond strict JSON: line and block comments (attached to nodes), containers
// that are never closed, a trailing comma before a closing bracket, and number tokens of any
// form (a number runs to the next blank, comma or closing bracket, unchecked). Strings and
// member names are kept raw: escape sequences are not decoded. Lines are counted outside
// strings and block comments only.

enum class JsonType : int {
    Object = 0,
    Array = 1,
    String = 2,
    Number = 3,
    Boolean = 4,
    Null = 5,
    Undetermined = 7, // a new node, or one whose value never came
};

struct JsonPosition
{
    int line = -1;
    int column = -1;
    qsizetype offset = -1;
};

// A piece of the source text.
struct JsonSpan
{
    qsizetype offset = 0;
    qsizetype length = 0;
};

// Containers nest at most this deep; a deeper opening bracket fails the reading there, so
// that no recursion over a tree (paths, destruction, writing) can exhaust the stack.
inline constexpr int kJsonMaxNesting = 1024;

// Why and where a reading failed (lines and columns as the reader counts them).
struct JsonReadError
{
    enum class Reason { None, UnexpectedCharacter, TooDeep, UnclosedString, IncompleteLiteral };
    Reason reason = Reason::None;
    qsizetype offset = -1;
    int line = -1;
    int column = -1;
    // After a reading that reached the end: the containers still open there.
    int unclosed = 0;
};

enum class JsonReadResult {
    Failed,  // an unexpected character; what was reported before stays valid
    Stopped, // the node limit was reached
    Done,    // the end of the text
};

// A sink provides:
//   int makeNode(int parent, bool member, const JsonPosition& start, int depth,
//                const std::vector<JsonSpan>& comments);   // returns the new node's id
//   void setType(int node, JsonType type);                   // objects, arrays, null; a string,
//                                                            // number or boolean before its value
//   void setKey(int node, JsonSpan key);
//   void setText(int node, JsonType type, JsonSpan text);    // a string's or number's raw text
//   void setBool(int node, bool value);
//   void setEnd(int node, const JsonPosition& end);          // a container's closing bracket
//   void addComment(int node, JsonSpan comment);
//   int nodeCount() const;
// maxNodes is -1 for no limit: scanning stops before the next character once the sink holds
// that many nodes (a token begun is then left unfinished).
template <class Sink>
JsonReadResult readJson(QStringView text, Sink& sink, int maxNodes, JsonReadError* error = nullptr)
{
    enum State {
        ValueExpected = 0,
        NameExpected = 1,
        ColonExpected = 2,
        AfterValue = 3,
        InName = 4,
        InString = 5,
        InTrue = 6,
        InFalse = 7,
        InNull = 8,
        InNumber = 9,
    };
    enum class Mode { Normal, LineComment, BlockComment };
    struct Open
    {
        int node;
        bool object;
    };

    const qsizetype n = text.size();
    const QChar* s = text.data();
    qsizetype i = 0;
    int line = 0;
    qsizetype lineStart = 0;
    int current = -1;
    std::vector<Open> open;
    Mode mode = Mode::Normal;
    int state = ValueExpected;
    qsizetype tokenStart = 0;
    qsizetype commentStart = 0;
    std::vector<JsonSpan> pending;
    JsonPosition pendingStart;
    bool attachToNext = true;
    bool afterName = false;
    bool afterArrayOpen = false; // a bracket here closes the array just opened
    bool afterArrayComma = false;
    bool stopped = false;

    auto here = [&](qsizetype at) { return JsonPosition{line, int(at - lineStart), at}; };
    auto fail = [&](JsonReadError::Reason reason, qsizetype at) {
        if (error)
            *error = JsonReadError{reason, at, line, int(at - lineStart)};
        return JsonReadResult::Failed;
    };
    using Reason = JsonReadError::Reason;
    auto makeNode = [&](bool member, qsizetype at) {
        const int parent = open.empty() ? -1 : open.back().node;
        const JsonPosition start = pending.empty() ? here(at) : pendingStart;
        const int node = sink.makeNode(parent, member, start, int(open.size()), pending);
        pending.clear();
        attachToNext = false;
        afterName = member;
        current = node;
        return node;
    };
    auto closeContainer = [&](qsizetype at) {
        const int node = open.back().node;
        sink.setEnd(node, here(at));
        open.pop_back();
        current = node;
    };
    auto handOverComment = [&](JsonSpan comment, bool line) {
        if (current >= 0 && (!attachToNext || (line && state == AfterValue))) {
            sink.addComment(current, comment);
        } else {
            pending.push_back(comment);
        }
    };
    // A quote ends a string when an even number of backslashes precede it.
    auto closingQuote = [&](qsizetype from) -> qsizetype {
        qsizetype at = from;
        while (true) {
            at = text.indexOf(QLatin1Char('"'), at);
            if (at < 0)
                return -1;
            qsizetype backslashes = 0;
            while (at - backslashes - 1 >= from && s[at - backslashes - 1] == QLatin1Char('\\'))
                ++backslashes;
            if (backslashes % 2 == 0)
                return at;
            ++at;
        }
    };
    auto isNumberEnd = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u',' || c == u'}' || c == u']';
    };

    while (i < n) {
        if (maxNodes != -1 && sink.nodeCount() >= maxNodes) {
            stopped = true;
            break;
        }
        if (mode == Mode::LineComment) {
            const qsizetype lf = text.indexOf(QLatin1Char('\n'), i);
            if (lf < 0) {
                i = n; // an unfinished comment is dropped
                break;
            }
            ++line;
            lineStart = lf + 1;
            qsizetype end = lf;
            if (end > commentStart && s[end - 1] == QLatin1Char('\r'))
                --end;
            handOverComment(JsonSpan{commentStart, end - commentStart}, true);
            mode = Mode::Normal;
            i = lf + 1;
            continue;
        }
        if (mode == Mode::BlockComment) {
            const qsizetype star = text.indexOf(QLatin1String("*/"), i);
            if (star < 0) {
                i = n;
                break;
            }
            handOverComment(JsonSpan{commentStart, star + 2 - commentStart}, false);
            mode = Mode::Normal;
            i = star + 2;
            continue;
        }
        switch (state) {
        case InName:
        case InString: {
            const qsizetype quote = closingQuote(i);
            if (quote < 0)
                return fail(Reason::UnclosedString, tokenStart);
            const JsonSpan span{i, quote - i};
            if (state == InName) {
                sink.setKey(current, span);
                state = ColonExpected;
            } else {
                sink.setText(current, JsonType::String, span);
                state = AfterValue;
            }
            i = quote + 1;
            continue;
        }
        case InTrue:
        case InFalse:
        case InNull: {
            const QLatin1String word = state == InTrue    ? QLatin1String("true")
                                       : state == InFalse ? QLatin1String("false")
                                                          : QLatin1String("null");
            if (text.mid(tokenStart).left(word.size()) != word)
                return fail(Reason::IncompleteLiteral, tokenStart);
            if (state != InNull)
                sink.setBool(current, state == InTrue);
            i = tokenStart + word.size();
            state = AfterValue;
            continue;
        }
        case InNumber: {
            qsizetype end = tokenStart + 1;
            while (end < n && !isNumberEnd(s[end].unicode()))
                ++end;
            sink.setText(current, JsonType::Number, JsonSpan{tokenStart, end - tokenStart});
            i = end;
            state = AfterValue;
            continue;
        }
        default:
            break;
        }

        const char16_t c = s[i].unicode();
        if (c == u' ' || c == u'\t' || c == u'\r') {
            ++i;
            continue;
        }
        if (c == u'\n') {
            ++line;
            lineStart = i + 1;
            if (!afterName && state != AfterValue)
                attachToNext = true;
            ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && (s[i + 1] == QLatin1Char('/') || s[i + 1] == QLatin1Char('*'))) {
            commentStart = i;
            if (attachToNext && pending.empty())
                pendingStart = here(i);
            mode = s[i + 1] == QLatin1Char('/') ? Mode::LineComment : Mode::BlockComment;
            i += 2;
            continue;
        }

        switch (state) {
        case ValueExpected: {
            const bool closesEmpty = afterArrayOpen && (c == u']' || c == u'}');
            const bool closesAfterComma = afterArrayComma && c == u']' && !open.empty() && !open.back().object;
            afterArrayOpen = false;
            afterArrayComma = false;
            if (closesEmpty || closesAfterComma) {
                closeContainer(i);
                state = AfterValue;
                ++i;
                continue;
            }
            const int node = (!open.empty() && open.back().object) ? current : makeNode(false, i);
            if (c == u'{' || c == u'[') {
                if (int(open.size()) >= kJsonMaxNesting)
                    return fail(Reason::TooDeep, i);
                const bool object = c == u'{';
                sink.setType(node, object ? JsonType::Object : JsonType::Array);
                open.push_back(Open{node, object});
                current = node;
                state = object ? NameExpected : ValueExpected;
                afterArrayOpen = !object;
            } else if (c == u'"') {
                sink.setType(node, JsonType::String);
                state = InString;
                tokenStart = i;
            } else if (QChar(c).isDigit() || c == u'-' || c == u'+' || c == u'.') {
                sink.setType(node, JsonType::Number);
                state = InNumber;
                tokenStart = i;
            } else if (c == u't' || c == u'f') {
                sink.setType(node, JsonType::Boolean);
                state = c == u't' ? InTrue : InFalse;
                tokenStart = i;
            } else if (c == u'n') {
                sink.setType(node, JsonType::Null);
                state = InNull;
                tokenStart = i;
            } else {
                return fail(Reason::UnexpectedCharacter, i);
            }
            ++i;
            continue;
        }
        case NameExpected:
            if (c == u'}') {
                for (const JsonSpan& comment : pending)
                    if (current >= 0)
                        sink.addComment(current, comment);
                pending.clear();
                state = AfterValue; // read again: it closes the object
                continue;
            }
            if (c != u'"')
                return fail(Reason::UnexpectedCharacter, i);
            makeNode(true, i);
            state = InName;
            tokenStart = i;
            ++i;
            continue;
        case ColonExpected:
            if (c != u':')
                return fail(Reason::UnexpectedCharacter, i);
            state = ValueExpected;
            ++i;
            continue;
        case AfterValue:
            attachToNext = false;
            afterName = false;
            // Text after the top-level value has no container to be judged against.
            if (open.empty())
                return fail(Reason::UnexpectedCharacter, i);
            if (c == u',') {
                state = open.back().object ? NameExpected : ValueExpected;
                afterArrayComma = !open.back().object;
            } else if (c == (open.back().object ? u'}' : u']')) {
                closeContainer(i);
            } else {
                return fail(Reason::UnexpectedCharacter, i);
            }
            ++i;
            continue;
        default:
            return fail(Reason::UnexpectedCharacter, i);
        }
    }
    if (stopped)
        return JsonReadResult::Stopped;
    if (mode == Mode::Normal) {
        switch (state) {
        case InName:
        case InString:
            return fail(Reason::UnclosedString, tokenStart);
        case InTrue:
        case InFalse:
        case InNull:
            return fail(Reason::IncompleteLiteral, tokenStart);
        case InNumber:
            sink.setText(current, JsonType::Number, JsonSpan{tokenStart, n - tokenStart});
            break;
        default:
            break;
        }
    }
    if (error)
        error->unclosed = int(open.size());
    return JsonReadResult::Done;
}
