#pragma once

#include "report/band.h"
#include "report/document.h"
#include "report/pagesetup.h"
#include "report/rowsource.h"

#include <QDate>
#include <QString>

#include <list>
#include <memory>
#include <vector>

namespace report {

// Header and footer bands around the detail rows that share a value of keyField. The header
// prints before the first row of each group, the footer after its last; sums in the footer
// cover the group's rows.
struct Group
{
    QString keyField;
    Band header;
    Band footer;
};

// A banded report template: page setup and bands holding elements.
//
//   page header     top of every page
//   title           once, on the first page, below the page header
//   column header   every page, below the page header (and the title)
//   detail          once per row of the row source (once, with empty values, without a source)
//   summary         once, after the last row; moves to a new page when it does not fit
//   page footer     bottom of every page
//
// Body bands (detail, groups, child bands, summary) taller than a page are split at line
// boundaries; the repeating bands at the top are cut at the page's end.
//
// A template is a function that builds a Report; every job builds it afresh and then sets its
// labels and switches, so no change made for one job reaches the next. It writes each band with
// a BandWriter in the order the document reads (bandwriter.h), tables and ruled cells included.
// Laying out does not change the report: it yields a Document, which preview, printer and PDF
// paint. In short:
//
//   Report r(u"QRONLIST"_s);
//   r.setRowSource(rows);
//   BandWriter page(r.pageHeader(), r.contentWidth());
//   page.line(label(u"DOĞRUDAN TEMİN ONAY LİSTESİ"_s).bold().centre()).space(3);
//   page.table(r.detail(), {{u"SAYI"_s, 12, field(u"SAYI"_s)}, ...});
//   BandWriter(r.summary(), r.contentWidth()).space(2).line(makerLine());
//
//   PrintSession session(parent);          // once per printing command
//   if (!session.choosePrinter()) return;  // printer and copies
//   if (!session.output(r.layout(), previewWanted(core::ayar().ONIZ)))
//       messages.warning(session.lastError());
class Report
{
public:
    explicit Report(const QString &name = {}, const PageSetup &page = PageSetup::portrait());

    const QString &name() const { return m_name; }
    PageSetup &page() { return m_page; }
    const PageSetup &page() const { return m_page; }
    qreal contentWidth() const { return m_page.contentWidthMm(); } // mm between the margins

    Band &pageHeader() { return m_pageHeader; }
    Band &title() { return m_title; }
    Band &columnHeader() { return m_columnHeader; }
    Band &detail() { return m_detail; }
    Band &summary() { return m_summary; }
    Band &pageFooter() { return m_pageFooter; }
    const Band &pageHeader() const { return m_pageHeader; }
    const Band &title() const { return m_title; }
    const Band &columnHeader() const { return m_columnHeader; }
    const Band &detail() const { return m_detail; }
    const Band &summary() const { return m_summary; }
    const Band &pageFooter() const { return m_pageFooter; }

    // The page header on the first page too (default) or from the second page on.
    void setPageHeaderOnFirstPage(bool on) { m_pageHeaderOnFirstPage = on; }
    bool pageHeaderOnFirstPage() const { return m_pageHeaderOnFirstPage; }
    void setPageFooterOnLastPage(bool on) { m_pageFooterOnLastPage = on; }
    bool pageFooterOnLastPage() const { return m_pageFooterOnLastPage; }

    // Groups, outermost first.
    Group &addGroup(const QString &keyField);
    const std::list<Group> &groups() const { return m_groups; }

    // The rows of the detail band. The source is read when the report is laid out.
    void setRowSource(std::shared_ptr<RowSource> rows) { m_rows = std::move(rows); }
    RowSource *rowSource() const { return m_rows.get(); }

    // The date that printDate() elements show; the day of laying out when not set.
    void setDate(const QDate &date) { m_date = date; }
    QDate date() const { return m_date; }

    // The element of that name in any band. Throws std::out_of_range when there is none:
    // a template and its caller disagree, which a test must reveal.
    Element &element(const QString &name);
    bool hasElement(const QString &name);
    // Sets a label's text by name (see Element::setText).
    void setText(const QString &name, const QString &text);
    void setVisible(const QString &name, bool visible);
    // Fills the labels named after the fields of one row in one call: every label whose name
    // is a field of `row` (at its current row) shows that field's value the way the label
    // prints it (mask, words, prefix, suffix; dates dd.MM.yyyy; NULL empty). Other elements
    // are left alone. Returns the names of the labels it set.
    QStringList fillLabels(const RowSource &row);

    Document layout() const;

private:
    Element *find(const QString &name);
    std::vector<Band *> bands();

    QString m_name;
    PageSetup m_page;
    Band m_pageHeader;
    Band m_title;
    Band m_columnHeader;
    Band m_detail;
    Band m_summary;
    Band m_pageFooter;
    bool m_pageHeaderOnFirstPage = true;
    bool m_pageFooterOnLastPage = true;
    std::list<Group> m_groups;
    std::shared_ptr<RowSource> m_rows;
    QDate m_date;
};

// Several reports printed as one job: each starts on a new page, pages in the order added.
class CompositeReport
{
public:
    explicit CompositeReport(const QString &name = {}) : m_name(name) {}
    void add(const Report &report) { m_reports.push_back(report); }
    std::list<Report> &reports() { return m_reports; }
    Document layout() const;

private:
    QString m_name;
    std::list<Report> m_reports;
};

} // namespace report
