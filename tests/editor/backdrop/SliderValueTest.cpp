// The titled slider's numbers: typed entry read in the C locale whatever the user's locale,
// limits, the step snap, the readouts, and the writes and undo commits each gesture makes.
#include "TempDir.h"
#include "editor/backdrop/DoubleSlider.h"
#include "editor/backdrop/EnhancedSlider.h"
#include "editor/backdrop/PaddingOpacitySliders.h"
#include "editor/backdrop/SliderConfiguration.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

namespace lumadex::test {
namespace {

const SliderConfiguration percent{0, 100, 0, 1, QStringLiteral("%"), 0};
const SliderConfiguration blurPx{0, 10, 0, 0.5, QStringLiteral("px"), 1};

// A German locale made at test time (the machine ships only C), switched on for the test: its
// decimal separator is a comma, which a locale-following parser would accept.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        const QString target = dir.filePath(QStringLiteral("de_DE.UTF-8"));
        const int status = QProcess::execute(
            QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                          QStringLiteral("-f"), QStringLiteral("UTF-8"), target});
        ASSERT_EQ(status, 0) << "localedef could not make de_DE.UTF-8";
        previous = std::setlocale(LC_ALL, nullptr);
        ::setenv("LOCPATH", dir.path().toLocal8Bit().constData(), 1);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
        ASSERT_EQ(std::strtod("2,5", nullptr), 2.5) << "the German locale is active";
    }
    void TearDown() override {
        std::setlocale(LC_ALL, previous.c_str());
        ::unsetenv("LOCPATH");
    }

    TempDir dir;
    std::string previous;
};

TEST_F(GermanLocale, TypedNumbersAreReadInTheCLocaleAndLimitedToTheRange) {
    struct Case {
        const char* text;
        std::optional<double> stored;
    };
    const Case cases[] = {
        {"42", 42}, {"1e1", 10},  {"nan", 100}, {"NaN", 100}, {"inf", 100},
        {"-3", 0},  {"150", 100}, {"0x10", 16}, {"2,5", {}},  {" 4", {}},
        {"4 ", {}}, {"42%", {}},  {"", {}},     {"abc", {}},  {"\t4", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(percent.typedValue(QString::fromUtf8(c.text)), c.stored) << c.text;
    }
    EXPECT_EQ(blurPx.format(2.5), QStringLiteral("2.5px")) << "full stop, not the locale's comma";
}

TEST(SliderConfigurationTest, FormatTruncatesWholeNumbersAndPrintsADashForNonFiniteValues) {
    struct Case {
        SliderConfiguration config;
        double value;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {percent, 99.9, "99%"},  {percent, 49.9995, "49%"},  {percent, -0.5, "0%"},
        {blurPx, 2.5, "2.5px"},  {blurPx, 2.26, "2.3px"},    {percent, nan, "\u2013"},
        {blurPx, nan, "\u2013"}, {percent, 1e300, "\u2013"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.config.format(c.value), QString::fromUtf8(c.text)) << c.value;
    }
}

TEST(SliderConfigurationTest, SnapMovesOnlyValuesMoreThanAThousandthOffTheStep) {
    struct Case {
        double step;
        double value;
        std::optional<double> snapped;
    };
    const Case cases[] = {
        {0.5, 2.26, 2.5}, {0.5, 2.75, 3.0}, {0.5, 4.3, 4.5}, {1, 49.9995, {}},
        {1, 42, {}},      {0, 3.3, {}},     {1, -2.5, -3.0},
    };
    for (const Case& c : cases) {
        SliderConfiguration config = percent;
        config.step = c.step;
        EXPECT_EQ(config.snapped(c.value), c.snapped) << c.step << " " << c.value;
    }
}

TEST(PaddingOpacityTextTest, ReadoutsAreLimitedAndTruncatedNeverRounded) {
    struct Case {
        QString (*text)(double);
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {paddingText, 0, "0pt"},
        {paddingText, 100, "100pt"},
        {paddingText, 12.7, "12pt"},
        {paddingText, 150, "100pt"},
        {paddingText, -5, "0pt"},
        {opacityText, 0.29, "28%"},
        {opacityText, 1, "100%"},
        {opacityText, 0.999, "99%"},
        {opacityText, 0.004, "0%"},
        {opacityText, 1.5, "100%"},
        {opacityText, -0.1, "0%"},
        {opacityText, std::numeric_limits<double>::quiet_NaN(), "\u2013"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text(c.value), QString::fromUtf8(c.shown)) << c.value;
    }
}

// A bound value that records every write and every undo commit.
struct RecordedValue {
    double value = 0;
    std::vector<double> writes;
    int commits = 0;

    Binding<double> binding() {
        return {[this] { return value; },
                [this](const double& v) {
                    value = v;
                    writes.push_back(v);
                },
                [this] { ++commits; }};
    }
};

TEST(EnhancedSliderTest, ATypedValueIsWrittenSnappedAndCommittedOnce) {
    RecordedValue blur;
    EnhancedSlider slider(blur.binding(), QStringLiteral("Blur"), blurPx);
    slider.show();
    QTest::mouseClick(slider.valueLabel(), Qt::LeftButton);
    ASSERT_TRUE(slider.isEditingValue());
    EXPECT_EQ(slider.valueField()->text(), QStringLiteral("0.0"));
    slider.valueField()->setText(QStringLiteral("2.26"));
    QTest::keyClick(slider.valueField(), Qt::Key_Return);
    EXPECT_EQ(blur.writes, (std::vector<double>{2.26, 2.5}));
    EXPECT_EQ(blur.commits, 1);
    EXPECT_FALSE(slider.isEditingValue());
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("2.5px"));
}

TEST(EnhancedSliderTest, InvalidTextAndEscapeCloseTheFieldWithoutWriting) {
    RecordedValue noise;
    noise.value = 40;
    EnhancedSlider slider(noise.binding(), QStringLiteral("Noise"), percent);
    slider.show();
    for (const char* typed : {"42%", "4,5", ""}) {
        slider.beginEditing();
        slider.valueField()->setText(QString::fromUtf8(typed));
        QTest::keyClick(slider.valueField(), Qt::Key_Return);
        EXPECT_FALSE(slider.isEditingValue()) << typed;
    }
    slider.beginEditing();
    slider.valueField()->setText(QStringLiteral("12"));
    QTest::keyClick(slider.valueField(), Qt::Key_Escape);
    EXPECT_FALSE(slider.isEditingValue());
    EXPECT_TRUE(noise.writes.empty());
    EXPECT_EQ(noise.commits, 0);
    slider.beginEditing();
    EXPECT_EQ(slider.valueField()->text(), QStringLiteral("40")) << "the current value again";
}

TEST(EnhancedSliderTest, ADoubleClickOnTheSliderRestoresTheDefaultAsOneUndoStep) {
    RecordedValue saturation;
    saturation.value = 37;
    EnhancedSlider slider(saturation.binding(), QStringLiteral("Saturation"),
                          SliderConfiguration{0, 200, 100, 1, QStringLiteral("%"), 0});
    slider.resize(200, 60);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QTest::mouseDClick(slider.slider(), Qt::LeftButton, {}, slider.slider()->rect().center());
    EXPECT_EQ(saturation.value, 100);
    ASSERT_FALSE(saturation.writes.empty());
    EXPECT_EQ(saturation.writes.back(), 100);
    // Every write of the gesture (the press on the groove, then the reset) is committed.
    EXPECT_EQ(saturation.commits, static_cast<int>(saturation.writes.size()));
    EXPECT_EQ(slider.valueLabel()->text(), QStringLiteral("100%"));
}

TEST(EnhancedSliderTest, ADragWritesEveryStepSnappedAndCommitsOnceOnRelease) {
    RecordedValue blur;
    EnhancedSlider slider(blur.binding(), QStringLiteral("Blur"), blurPx);
    DoubleSlider* knob = slider.slider();
    knob->setSliderDown(true);
    knob->setValue(430); // 4.3
    knob->setValue(700); // 7.0
    EXPECT_EQ(blur.commits, 0);
    knob->setSliderDown(false);
    EXPECT_EQ(blur.writes, (std::vector<double>{4.3, 4.5, 7.0}));
    EXPECT_EQ(blur.commits, 1);
}

} // namespace
} // namespace lumadex::test
