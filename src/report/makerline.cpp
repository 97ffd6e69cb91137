/*
 * Supplies the fixed maker credit text and a small label element, named and sized, that prints it.
 */
#include "report/makerline.h"

namespace report {

QString makerText()
{
    return QStringLiteral("KORVELIKA Satın Alma ve Taşınır Programı - TAVO Yazılım - "
                          "www.tavoyazilim.com.tr");
}

Element makerLine()
{
    return label(makerText()).named(QStringLiteral("MAKER")).size(8);
}

} // namespace report
