#include "league/services/utility.h"

namespace tessellor {

QString messageID(const QString& moduleID, int number) {
    return moduleID + '-' + QString::number(number).rightJustified(3, '0');
}

} // namespace tessellor
