// Labels lined up with a grid's columns outside the grid: headings over a title-less grid and a
// totals row under it, following whatever happens to the columns.
#include "test_grid_support.h"
#include "test_screen_support.h"

#include "ui/columnlabels.h"
#include "ui/grid.h"
#include "ui/querymodel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class GridLabelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid_test::createItems(db, 8);
        model.setTransaction(db.transaction());
        model.setSql(u"SELECT ID, NAME, DRM, AMOUNT, TARIH FROM ITEMS ORDER BY ID"_s);
        // Five columns with fixed widths. The labels measured later are compared against these
        // widths and the columns' viewport positions.
        model.setColumns({
            ui::GridColumn(u"ID"_s, u"No"_s, 50),
            ui::GridColumn(u"NAME"_s, u"Adı"_s, 150),
            ui::GridColumn(u"DRM"_s, u"Durum"_s, 80),
            ui::GridColumn(u"AMOUNT"_s, u"Tutar"_s, 120).withMask(u"#,0.00"_s),
            ui::GridColumn(u"TARIH"_s, u"Tarih"_s, 100),
        });
        model.open();

        auto *layout = new QVBoxLayout(&window);
        grid = new ui::Grid(&window);
        // The grid's own header row is hidden, and the headings row stands in for it.
        grid->setTitleVisible(false);
        grid->setGridModel(&model);
        headings = new ui::ColumnLabels(grid, ui::ColumnLabels::Kind::Headings, &window);
        totals = new ui::ColumnLabels(grid, ui::ColumnLabels::Kind::Totals, &window);
        layout->addWidget(headings);
        layout->addWidget(grid);
        layout->addWidget(totals);
        headings->addLabel(u"ID"_s, u"No"_s);
        // One heading spans NAME and DRM, and it is keyed by NAME only.
        headings->addSpan({u"NAME"_s, u"DRM"_s}, u"Firma A"_s);
        headings->addLabel(u"AMOUNT"_s, u"Tutar"_s);
        headings->addLabel(u"TARIH"_s, u"Tarih"_s);
        totals->addLabel(u"AMOUNT"_s, u"45.022,00"_s);
        // The TARIH total has no text, but it still gets a label that must line up.
        totals->addLabel(u"TARIH"_s);
        window.resize(600, 400);
        window.show();
        // processEvents lets show and layout finish, so positions are final before any test
        // measures them.
        QCoreApplication::processEvents();
    }

    // A label's left edge and width on the grid's viewport, or nothing while it is hidden.
    std::optional<std::pair<int, int>> placeOf(const QWidget *label)
    {
        // A hidden label gives nullopt, which matches placeOver when all its columns are hidden.
        if (label->isHidden())
            return std::nullopt;
        // Mapping through global coordinates lets a label be compared with the viewport even
        // though they have different parents.
        const QPoint at = grid->viewport()->mapFromGlobal(label->mapToGlobal(QPoint(0, 0)));
        return std::pair{at.x(), label->width()};
    }
    // Where the label must stand: over the visible columns of its fields.
    std::optional<std::pair<int, int>> placeOver(const QStringList &fields)
    {
        std::optional<std::pair<int, int>> place;
        for (const QString &field : fields) {
            const int column = model.columnOf(field);
            if (grid->isColumnHidden(column))
                continue;
            const int left = grid->columnViewportPosition(column);
            const int right = left + grid->columnWidth(column);
            if (place)
                place = std::pair{std::min(place->first, left),
                                  std::max(place->first + place->second, right) -
                                      std::min(place->first, left)};
            else
                place = std::pair{left, right - left};
        }
        return place;
    }
    // Every label of both rows over its columns, and both rows cut off where the viewport ends.
    void expectAligned(const std::string &step)
    {
        SCOPED_TRACE(step);
        const std::vector<std::pair<ui::ColumnLabels *, QStringList>> labels{
            {headings, {u"ID"_s}},    {headings, {u"NAME"_s, u"DRM"_s}}, {headings, {u"AMOUNT"_s}},
            {headings, {u"TARIH"_s}}, {totals, {u"AMOUNT"_s}},           {totals, {u"TARIH"_s}},
        };
        for (const auto &[row, fields] : labels)
            EXPECT_EQ(placeOf(row->label(fields.first())), placeOver(fields))
                << fields.first().toStdString();
        for (ui::ColumnLabels *row : {headings, totals}) {
            // A label's parent is the strip that clips its row. It must start at the viewport's
            // left edge and be exactly as wide, so labels scrolled out of view are cut off with
            // the grid.
            const QWidget *clip = row->label(u"AMOUNT"_s)->parentWidget();
            const QPoint at = grid->viewport()->mapFromGlobal(clip->mapToGlobal(QPoint(0, 0)));
            EXPECT_EQ(at.x(), 0);
            EXPECT_EQ(clip->width(), grid->viewport()->width());
        }
    }
    // Every label's place and each row's visible width.
    std::vector<std::optional<std::pair<int, int>>> places()
    {
        std::vector<std::optional<std::pair<int, int>>> all;
        for (ui::ColumnLabels *row : {headings, totals}) {
            for (QLabel *label : row->findChildren<QLabel *>())
                all.push_back(placeOf(label));
            all.push_back(placeOf(row->label(u"AMOUNT"_s)->parentWidget()));
        }
        return all;
    }

    screens_test::KitState state;
    screens_test::ScratchDb db;
    ui::QueryModel model;
    QWidget window;
    ui::Grid *grid = nullptr;
    ui::ColumnLabels *headings = nullptr;
    ui::ColumnLabels *totals = nullptr;
};

TEST_F(GridLabelsTest, LabelsFollowTheirColumnsWhateverHappensToTheGrid)
{
    expectAligned("as shown");
    EXPECT_EQ(headings->label(u"NAME"_s)->width(), 150 + 80) << "the firm spans two columns";
    EXPECT_FALSE(grid->horizontalHeader()->isVisible());

    // Returns the model column of a field; after sections move, this differs from the visual
    // index.
    const auto column = [this](const char *field) {
        return model.columnOf(QString::fromLatin1(field));
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"column resized", [&] { grid->setColumnWidth(column("NAME"), 200); }},
        {"column moved to the front",
         [&] {
             grid->horizontalHeader()->moveSection(
                 grid->horizontalHeader()->visualIndex(column("AMOUNT")), 0);
         }},
        {"spanned columns moved apart",
         [&] {
             // Moving DRM to the last visual position splits the span, so the heading must stretch
             // from NAME to DRM across the columns between them.
             grid->horizontalHeader()->moveSection(
                 grid->horizontalHeader()->visualIndex(column("DRM")), 4);
         }},
        {"column hidden by the model", [&] { model.setColumnHidden(u"ID"_s, true); }},
        {"one column of the span hidden", [&] { grid->setColumnHidden(column("NAME"), true); }},
        {"hidden columns shown again",
         [&] {
             model.setColumnHidden(u"ID"_s, false);
             grid->setColumnHidden(column("NAME"), false);
         }},
        {"wider than the window", [&] { grid->setColumnWidth(column("TARIH"), 400); }},
        {"scrolled right",
         [&] { grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum()); }},
        {"vertical scroll bar appears", [&] { window.resize(600, 150); }},
        {"scrolled back left", [&] { grid->horizontalScrollBar()->setValue(0); }},
    };
    for (const auto &[name, change] : steps) {
        const auto before = places();
        change();
        QCoreApplication::processEvents();
        EXPECT_NE(places(), before) << name << ": the step must move something";
        expectAligned(name);
    }
    // Confirms that the resize step did bring up the vertical scroll bar.
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
}

TEST_F(GridLabelsTest, LabelsOfHiddenColumnsHideAndTextsAreSetPerColumn)
{
    // Hiding a column through the model hides its labels in both rows, and showing it again brings
    // them back.
    model.setColumnHidden(u"AMOUNT"_s, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(headings->label(u"AMOUNT"_s)->isHidden());
    EXPECT_TRUE(totals->label(u"AMOUNT"_s)->isHidden());
    model.setColumnHidden(u"AMOUNT"_s, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(totals->label(u"AMOUNT"_s)->isVisible());

    // Texts by field; a span answers to its first field; unknown fields change nothing.
    totals->setText(u"amount"_s, u"1.250,50"_s);
    headings->setText(u"NAME"_s, u"Firma B"_s);
    headings->setText(u"GRP"_s, u"yok"_s);
    EXPECT_EQ(totals->text(u"AMOUNT"_s), u"1.250,50"_s);
    EXPECT_EQ(headings->text(u"NAME"_s), u"Firma B"_s);
    // A span is reached only through its first field, so DRM gives no label; the unknown GRP gives
    // no text.
    EXPECT_EQ(headings->label(u"DRM"_s), nullptr);
    EXPECT_EQ(headings->text(u"GRP"_s), QString());
    // Totals are right-aligned.
    EXPECT_TRUE(totals->label(u"AMOUNT"_s)->alignment() & Qt::AlignRight);
}

} // namespace
