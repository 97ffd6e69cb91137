/*
 * Maps stored one-letter codes to the words shown for them, and back, per column. buildTables
 * fills one hash from keys of the form TABLE.COLUMN, with a /VARIANT suffix where a list or
 * heading shows other words, to ordered lists of letter and word pairs; tables() builds it once on
 * first use and every lookup goes through it. Lookups scan the pairs in order and answer empty for
 * an unknown column or value. sectionName is a separate fixed map from section numbers to names.
 */
#include "core/codeletters.h"

#include <QHash>

namespace core {

namespace {

using Table = QList<std::pair<QString, QString>>;

// Shared two-entry table used by several columns below.
Table evetHayir()
{
    return {{QStringLiteral("E"), QStringLiteral("Evet")},
            {QStringLiteral("H"), QStringLiteral("Hayır")}};
}

QHash<QString, Table> buildTables()
{
    // A variant key such as STOK.TUR/LISTE is a separate table that callers must ask for by its
    // full key; no lookup falls back from one to the other.
    QHash<QString, Table> t;
    // TANIM: general definitions.
    t.insert(QStringLiteral("TANIM.RNK"), {{QStringLiteral("Y"), QStringLiteral("Yeşil")},
                                           {QStringLiteral("T"), QStringLiteral("Turuncu")},
                                           {QStringLiteral("M"), QStringLiteral("Mavi")},
                                           {QStringLiteral("O"), QStringLiteral("Tavo")}});
    t.insert(QStringLiteral("TANIM.ONIZ"), evetHayir());
    t.insert(QStringLiteral("TANIM.MTUR"),
             {{QStringLiteral("B"), QStringLiteral("Büyükşehir Sınırlarında")},
              {QStringLiteral("D"), QStringLiteral("Diğer")}});
    t.insert(QStringLiteral("TANIM.UYEDUR"),
             {{QStringLiteral("G"), QStringLiteral("Genel Tanımlardan")},
              {QStringLiteral("B"), QStringLiteral("Birim Tanımlarından")}});
    t.insert(QStringLiteral("TANIM.YMAKT"), evetHayir());

    // RIGHTS: the four rights of a section.
    for (const char *right : {"G", "K", "D", "S"})
        t.insert(QStringLiteral("RIGHTS.") + QLatin1String(right), evetHayir());

    // IZLEM: audit trail.
    t.insert(QStringLiteral("IZLEM.TUR"), {{QStringLiteral("Y"), QStringLiteral("Yeni Kayıt")},
                                           {QStringLiteral("D"), QStringLiteral("Değişiklik")},
                                           {QStringLiteral("S"), QStringLiteral("Silme")}});

    // STOK: the card offers "Hizmet İşi", the material list shows "Hizmet".
    t.insert(QStringLiteral("STOK.TUR"), {{QStringLiteral("S"), QStringLiteral("Sarf")},
                                          {QStringLiteral("D"), QStringLiteral("Demirbaş")},
                                          {QStringLiteral("Y"), QStringLiteral("Yapım İşi")},
                                          {QStringLiteral("H"), QStringLiteral("Hizmet İşi")}});
    // Same letters as STOK.TUR with only H's word shorter: codeWord("STOK.TUR", "H") gives "Hizmet
    // İşi", while this table gives "Hizmet".
    t.insert(QStringLiteral("STOK.TUR/LISTE"), {{QStringLiteral("S"), QStringLiteral("Sarf")},
                                                {QStringLiteral("D"), QStringLiteral("Demirbaş")},
                                                {QStringLiteral("Y"), QStringLiteral("Yapım İşi")},
                                                {QStringLiteral("H"), QStringLiteral("Hizmet")}});

    // FIRMA: the firm list shows "Kamu Kurumu".
    t.insert(QStringLiteral("FIRMA.TUR"), {{QStringLiteral("G"), QStringLiteral("Gerçek")},
                                           {QStringLiteral("T"), QStringLiteral("Tüzel")},
                                           {QStringLiteral("K"), QStringLiteral("Kamu")}});
    t.insert(QStringLiteral("FIRMA.TUR/LISTE"),
             {{QStringLiteral("G"), QStringLiteral("Gerçek")},
              {QStringLiteral("T"), QStringLiteral("Tüzel")},
              {QStringLiteral("K"), QStringLiteral("Kamu Kurumu")}});

    // ONAY: procurement file; the procurement list and its report use shorter words.
    t.insert(QStringLiteral("ONAY.ISTUR"), {{QStringLiteral("M"), QStringLiteral("Mal Alımı")},
                                            {QStringLiteral("Y"), QStringLiteral("Yapım İşi")},
                                            {QStringLiteral("H"), QStringLiteral("Hizmet Alımı")},
                                            {QStringLiteral("D"), QStringLiteral("Danışmanlık")}});
    t.insert(QStringLiteral("ONAY.ISSEK"),
             {{QStringLiteral("T"), QStringLiteral("Toplam Fiyat Üzerinden")},
              {QStringLiteral("M"), QStringLiteral("Malzeme Fiyatı Üzerinden")}});
    t.insert(QStringLiteral("ONAY.ISSEK/LISTE"),
             {{QStringLiteral("T"), QStringLiteral("Toplam Fiy")},
              {QStringLiteral("M"), QStringLiteral("Mlz.Fiyatı")}});
    t.insert(QStringLiteral("ONAY.DRM"), {{QStringLiteral("D"), QStringLiteral("Devam Ediyor.")},
                                          {QStringLiteral("S"), QStringLiteral("Sonuçlandı.")}});
    t.insert(QStringLiteral("ONAY.DRM/LISTE"), {{QStringLiteral("D"), QStringLiteral("Devam E.")},
                                                {QStringLiteral("S"), QStringLiteral("Son.")}});
    t.insert(QStringLiteral("ONAY.SART"), evetHayir());
    t.insert(QStringLiteral("ONAY.SOZ"), evetHayir());
    // The way the approximate cost was worked out is stored as the choice's index.
    t.insert(QStringLiteral("ONAY.YMTUR"),
             {{QStringLiteral("0"), QStringLiteral("Ortalama Fiyat")},
              {QStringLiteral("1"), QStringLiteral("En Düşük Fiyat")}});

    // TISLEM: slip kind as the movements list shows it, and as the slip screens and prints
    // head it. "D" slips are never shown.
    t.insert(QStringLiteral("TISLEM.TUR"), {{QStringLiteral("G"), QStringLiteral("Giriş Fişi")},
                                            {QStringLiteral("Ç"), QStringLiteral("Çıkış Fişi")},
                                            {QStringLiteral("K"), QStringLiteral("Düşüm Fişi")}});
    // Holds only G and Ç, so codeWord for "K" in this table returns an empty string.
    t.insert(QStringLiteral("TISLEM.TUR/BASLIK"),
             {{QStringLiteral("G"), QStringLiteral("GİRİŞ FİŞİ")},
              {QStringLiteral("Ç"), QStringLiteral("ÇIKIŞ FİŞİ")}});
    return t;
}

const QHash<QString, Table> &tables()
{
    // Function-local static: built once on the first call, with the language guaranteeing a single
    // initialisation across threads.
    static const QHash<QString, Table> instance = buildTables();
    return instance;
}

} // namespace

QString codeWord(const QString &column, const QString &letter)
{
    // value() gives an empty list for an unknown column, so the loop does nothing and the empty
    // string is returned.
    for (const auto &[l, word] : tables().value(column)) {
        // Comparison is exact and case-sensitive; if a letter appeared twice, the first pair would
        // win.
        if (l == letter)
            return word;
    }
    return QString();
}

QString codeLetter(const QString &column, const QString &word)
{
    // Reverse lookup, e.g. ("ONAY.DRM/LISTE", "Son.") gives "S"; the whole word must match, so
    // "Son" without the dot gives an empty string.
    for (const auto &[letter, w] : tables().value(column)) {
        if (w == word)
            return letter;
    }
    return QString();
}

QStringList codeWords(const QString &column)
{
    QStringList words;
    // Words come out in insertion order, e.g. Sarf, Demirbaş, Yapım İşi, Hizmet İşi for STOK.TUR.
    for (const auto &entry : tables().value(column))
        words.append(entry.second);
    return words;
}

QList<std::pair<QString, QString>> codeTable(const QString &column)
{
    // Returns the pairs by value, or an empty list for an unknown column.
    return tables().value(column);
}

QString sectionName(int kod)
{
    // Section numbers are sparse, in groups starting at 1, 11, 21 and 31.
    static const QHash<int, QString> names = {
        {1, QStringLiteral("Taşınır İstek İşlemleri")},
        {2, QStringLiteral("Taşınır Hareketleri")},
        {3, QStringLiteral("Zimmet İşlemleri")},
        {4, QStringLiteral("Kayıttan Düşme İşlemleri")},
        {11, QStringLiteral("Raporlar")},
        {21, QStringLiteral("Genel Tanımlar")},
        {22, QStringLiteral("Harcama Birimi Tanımları")},
        {23, QStringLiteral("Ambar Tanımları")},
        {24, QStringLiteral("Kurum/Firma Tanımları")},
        {25, QStringLiteral("Taşınır Kod Tanımları")},
        {26, QStringLiteral("Kullanıcı Tanımları")},
        {27, QStringLiteral("Veritabanı Tanımları")},
        {28, QStringLiteral("Şifre Değiştirme")},
        {29, QStringLiteral("İşlem İzleyici")},
        {31, QStringLiteral("Temin Onay İşlemleri")},
        {32, QStringLiteral("Yaklaşık Maliyet İşlemleri")},
        {33, QStringLiteral("Teklif İşlemleri")},
        {34, QStringLiteral("Değerlendirme İşlemleri")},
        {35, QStringLiteral("İş Kabul İşlemleri")},
    };
    // Numbers not in the map, such as 5 or 30, give an empty string.
    return names.value(kod);
}

} // namespace core
