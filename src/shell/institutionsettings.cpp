/*
 * Reads the institution's settings from the first TANIM row into a core::Ayar, cutting each code
 * to its column width. It then fills the province and district names through two keyed lookups on
 * the same transaction. Logo checking is kept separate: readInstitutionSettings never decodes the
 * picture, while TANIMOKU and takeInstitutionSettings pass the logo through readableLogo, which
 * needs the image plugins.
 */
#include "shell/institutionsettings.h"

#include "core/state.h"
#include "db/query.h"

#include <QImage>

namespace shell {

namespace {

QString lookUp(db::Transaction &main, const QString &sql, const QString &code)
{
    db::Query query(main, sql);
    query.bind(QStringLiteral("IK"), code);
    query.open();
    // Only the first column of the first row counts; with no matching row, including an empty
    // code, the name is empty.
    return query.eof() ? QString() : query.field(0).toString();
}

QByteArray readableLogo(const QByteArray &logo)
{
    // Kept only when it is non-empty and decodes as an image; anything else becomes an empty
    // array.
    return !logo.isEmpty() && !QImage::fromData(logo).isNull() ? logo : QByteArray();
}

} // namespace

void TANIMOKU(db::Transaction &main, core::Ayar &ayar)
{
    readInstitutionSettings(main, ayar);
    ayar.LOGO = readableLogo(ayar.LOGO);
}

void readInstitutionSettings(db::Transaction &main, core::Ayar &ayar)
{
    db::Query query(main, QStringLiteral("SELECT KURUM,FTIP,UDUR,ILKOD,ILCEKD,KKOD,EKKOD,AKAKOD,"
                                         "AKBKOD,AMKOD,ONIZ,IHLIDR,MAKAM,SAYI,LOGO FROM TANIM"));
    query.open();
    // Only the first row is read; with no row every text and the logo come out empty.
    const bool found = !query.eof();
    auto text = [&](const char *column, int width = -1) {
        if (!found)
            return QString();
        const QString value = query.field(QLatin1String(column)).toString();
        // For example an ILKOD of "0612" with width 2 becomes "06".
        return width < 0 ? value : value.left(width);
    };

    ayar.KURUM = text("KURUM");
    ayar.ILKOD = text("ILKOD", 2);
    ayar.ILCEKD = text("ILCEKD", 5);
    ayar.ONIZ = text("ONIZ", 1);
    ayar.FTIP = text("FTIP", 1);
    ayar.UDUR = text("UDUR", 1);
    ayar.KKOD = text("KKOD", 15);
    ayar.EKKOD = text("EKKOD", 3);
    ayar.AKAKOD = text("AKAKOD", 6);
    ayar.AKBKOD = text("AKBKOD", 6);
    ayar.AMKOD = text("AMKOD", 6);
    ayar.IHLIDR = text("IHLIDR");
    ayar.MAKAM = text("MAKAM");
    ayar.SAYI = text("SAYI");

    ayar.LOGO = found ? query.field(QStringLiteral("LOGO")).toBytes() : QByteArray();
    // The row is closed before the two lookups open their own queries on the same transaction.
    query.close();

    // The lookups use the codes after cutting, so a name is found only for the cut code.
    ayar.ILADI = lookUp(main, QStringLiteral("SELECT ILADI FROM IL WHERE ILKOD=:IK"), ayar.ILKOD);
    ayar.ILCE =
        lookUp(main, QStringLiteral("SELECT ILCE FROM ILCE\nWHERE ILCEKOD=:IK"), ayar.ILCEKD);
}

void takeInstitutionSettings(const core::Ayar &from, core::Ayar &to)
{
    // Copies every text field, the looked-up names included; LOGO is left out of this list because
    // it goes through readableLogo instead.
    for (QString core::Ayar::*field :
         {&core::Ayar::KURUM, &core::Ayar::ILKOD, &core::Ayar::ILCEKD, &core::Ayar::ONIZ,
          &core::Ayar::FTIP, &core::Ayar::UDUR, &core::Ayar::KKOD, &core::Ayar::EKKOD,
          &core::Ayar::AKAKOD, &core::Ayar::AKBKOD, &core::Ayar::AMKOD, &core::Ayar::IHLIDR,
          &core::Ayar::MAKAM, &core::Ayar::SAYI, &core::Ayar::ILADI, &core::Ayar::ILCE})
        to.*field = from.*field;
    to.LOGO = readableLogo(from.LOGO);
}

} // namespace shell
