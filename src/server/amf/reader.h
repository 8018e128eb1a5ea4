#pragma once

#include "server/amf/markers.h"
#include "server/amf/value.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessellor::amf {

/// Reads values from untrusted bytes; every fault is an `Error`. Nothing is allocated on the word of a declared
/// length, and the depth and size of the result are bounded with every reference counted as a full copy, so
/// whatever is returned can be walked safely. A value that contains itself is refused.
class Reader {
public:
    static constexpr int MAX_DEPTH = 64;
    static constexpr int MAX_VALUES = 200'000;

    explicit Reader(QByteArray bytes) : _bytes(std::move(bytes)) {}

    Value readAmf0();
    Value readAmf3();

    template <typename Number>
    Number readBigEndian() {
        return qFromBigEndian<Number>(take(sizeof(Number)).data());
    }
    /// UTF-8 behind a 16-bit length.
    QString readShortText();

    /// References do not reach from one body of a packet into another.
    void forgetReferences();
    bool atEnd() const { return _position == _bytes.size(); }

private:
    /// What the objects of one class share.
    struct Traits {
        QString className;
        std::vector<QString> sealedNames;
        bool isDynamic = false;
        bool isExternalizable = false;
    };
    /// An entry is empty while its value is still being read.
    using References = std::vector<std::optional<Value>>;

    QByteArrayView take(qsizetype count);
    void count(int depth);
    void countCopy(const Value& value, int depth);
    Value resolve(const References& table, std::uint32_t index);

    Value readAmf0Content(Marker0 marker);
    Value readAmf0Container(Marker0 marker);
    Members readAmf0Members();

    Value readAmf3Content(Marker3 marker);
    Value readAmf3Referable(Marker3 marker, std::uint32_t header);
    std::uint32_t readU29();
    QString readAmf3Text();
    Members readAmf3Members();
    Array readAmf3Items(std::uint32_t length);
    Value readAmf3Array(std::uint32_t length);
    Value readVector(Marker3 marker, std::uint32_t length);
    Value readDictionary(std::uint32_t length);
    Traits readTraits(std::uint32_t header);
    Value readAmf3Object(std::uint32_t header);
    Value readExternalizable(const QString& className);
    void readFlaggedMembers(std::span<const char* const> names, Members& members);

    QByteArray _bytes;
    qsizetype _position = 0;
    int _depth = 0;
    int _valueCount = 0;
    References _amf0Objects;
    References _amf3Objects;
    std::vector<QString> _texts;
    std::vector<Traits> _traits;
};

} // namespace tessellor::amf
