#include "projections/stat_document.h"

#include "platform/coerce.h"
#include "platform/json.h"

#include <charconv>
#include <exception>
#include <string>

namespace tessellor {
namespace {

struct Malformed : std::exception {};

/// Takes the general parser's word on a value's syntax, and builds nothing.
struct SyntaxCheck final : nlohmann::json_sax<Json> {
    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*size*/) override { return true; }
    bool key(string_t& /*value*/) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t /*size*/) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }
};

/// Reading these documents, over half a million numbers each, is the bulk of loading a league. So this reader knows
/// their shape and puts every number straight where it belongs. Only the odd token goes to the general parser, and a
/// list or object in an odd place is only checked: building it would cost many times more than reading it.
class Reader {
public:
    explicit Reader(std::string_view text) : _next(text.data()), _end(text.data() + text.size()) {}

    StatDocument readDocument() {
        StatDocument document;
        readItems('{', '}', [&] { readPlayer(document); });
        peek();
        if (_next != _end)
            throw Malformed();
        return document;
    }

private:
    void readPlayer(StatDocument& document) {
        const Json key = readOddValue();
        if (!key.is_string())
            throw Malformed();
        count(_playerCount, MOST_PLAYERS_IN_A_STAT_DOCUMENT);
        expect(':');
        if (peek() != '[') {
            readOddValue();
            return;
        }
        _periods.clear();
        readItems('[', ']', [this] { readPeriod(); });
        document.insert_or_assign(QString::fromStdString(key.get<std::string>()), _periods);
    }

    void readPeriod() {
        count(_periodCount, MOST_PERIODS_IN_A_STAT_DOCUMENT);
        _stats.clear();
        if (peek() == '[')
            readItems('[', ']', [this] { _stats.push_back(readStat()); });
        else
            readOddValue();
        _periods.append(_stats);
    }

    double readStat() {
        count(_statCount, MOST_STATS_IN_A_STAT_DOCUMENT);
        const char first = peek();
        if (!isDigit(first) && !(first == '-' && _end - _next > 1 && isDigit(_next[1])))
            return asStat(readOddValue());
        if (first == '0' && _end - _next > 1 && _next[1] == ',') { // Most stats are.
            ++_next;
            return 0;
        }
        double stat = NaN; // Stays so for a number that no double can hold.
        _next = std::from_chars(_next, _end, stat).ptr;
        return stat;
    }

    static double asStat(const Json& value) { return value.is_null() ? 0 : toNumber(value); }

    static void count(int& counter, int most) {
        if (++counter > most)
            throw Malformed();
    }

    /// Any value at all: finds where it ends, and has the general parser check it. A plain value is also decoded; a
    /// list or object comes back as an empty object.
    Json readOddValue() {
        constexpr int MAX_DEPTH = 32;
        peek();
        const char* begin = _next;
        for (int depth = 0; _next != _end; ++_next) {
            const char c = *_next;
            if (depth == 0 && (c == ',' || c == ':' || c == ']' || c == '}'))
                break;
            if (c == '"')
                skipToClosingQuote();
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
            if (depth > MAX_DEPTH)
                throw Malformed();
        }
        if (begin != _next && (*begin == '[' || *begin == '{')) {
            SyntaxCheck check;
            if (!Json::sax_parse(begin, _next, &check))
                throw Malformed();
            return Json::object();
        }
        Json value = Json::parse(begin, _next, nullptr, false);
        if (value.is_discarded())
            throw Malformed();
        return value;
    }

    void skipToClosingQuote() {
        bool escaped = false;
        while (++_next != _end) {
            if (*_next == '"' && !escaped)
                return;
            escaped = *_next == '\\' && !escaped;
        }
        throw Malformed();
    }

    template <typename ReadItem>
    void readItems(char open, char close, ReadItem readItem) {
        expect(open);
        if (accept(close))
            return;
        do {
            readItem();
        } while (accept(','));
        expect(close);
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    /// Moves to the next character that is not white space and returns it; 0 at the end.
    char peek() {
        while (_next != _end && (*_next == ' ' || *_next == '\n' || *_next == '\r' || *_next == '\t'))
            ++_next;
        return _next == _end ? '\0' : *_next;
    }

    bool accept(char c) {
        if (peek() != c)
            return false;
        ++_next;
        return true;
    }

    void expect(char c) {
        if (!accept(c))
            throw Malformed();
    }

    const char* _next;
    const char* _end;
    // Used again for every player and period, so that only the finished lists allocate.
    StatVectors _periods;
    std::vector<double> _stats;
    int _playerCount = 0;
    int _periodCount = 0;
    int _statCount = 0;
};

} // namespace

std::optional<StatDocument> readStatDocument(std::string_view json) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (json.starts_with(BYTE_ORDER_MARK))
        json.remove_prefix(BYTE_ORDER_MARK.size());
    try {
        return Reader(json).readDocument();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace tessellor
