#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

/// The Action Message Format, versions 0 and 3: the wire format of the application server.
namespace tessellor::amf {

/// Bytes that are not well-formed AMF, or that describe more than we are willing to hold.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value;

using Array = std::vector<Value>;
using Members = std::vector<std::pair<QString, Value>>;

/// Named members in wire order. The class name is empty for an anonymous object.
struct Object {
    QString className;
    Members members;

    bool operator==(const Object& other) const;
};

struct Date {
    double millisecondsSinceEpoch = 0;

    bool operator==(const Date&) const = default;
};

/// One immutable AMF value, cheap to copy. The format's finer kinds are folded into these eight: undefined is null,
/// every number a double, XML a text, a vector an array, and a dictionary an array of [key, value] pairs.
class Value {
public:
    enum class Kind { Null, Boolean, Number, Text, Bytes, Date, List, Object };

    Value() = default;
    Value(bool flag) : _data(flag) {}
    Value(int number) : _data(static_cast<double>(number)) {}
    Value(double number) : _data(number) {}
    Value(const char* text) : _data(QString::fromUtf8(text)) {}
    Value(QString text) : _data(std::move(text)) {}
    Value(QByteArray bytes) : _data(std::move(bytes)) {}
    Value(Date date) : _data(date) {}
    Value(Array items);
    Value(Object object);

    Kind kind() const { return static_cast<Kind>(_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each reader gives its type's empty value (NaN for a number) when the value is of another kind.

    bool toBool() const;
    /// Also reads a date and a text that holds a number: database rows arrive with their numbers as texts.
    double toNumber() const;
    /// The whole part of `toNumber()`, or `fallback` when an int cannot hold it.
    int toInt(int fallback = 0) const;
    /// Also writes out a number.
    QString toText() const;
    QByteArray toBytes() const;
    const Array& items() const;
    const Members& members() const;
    QString className() const;

    /// The object's member of that name, or null.
    const Value& operator[](const QString& name) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, QString, QByteArray, Date, std::shared_ptr<const Array>,
                 std::shared_ptr<const Object>>
        _data;
};

} // namespace tessellor::amf
