/*
 * Shows the grade record of the subject in focus, one year at a time, and leads on to the
 * subject's other screens. Setting up either posts for the record or reuses the shared cache, as
 * recordreload says, then fills the boxes, sets the padlocks and slides the panel in. Most buttons
 * are armed when that slide ends. Year tabs read from the cache without a new post, and a save
 * writes to the cache after the service has kept it. Each way out records how the next visit
 * should load and from which side the panel should enter.
 */
#include "SubjectMenuScreen.h"

SubjectMenuScreen::SubjectMenuScreen(AppStage &stage, std::shared_ptr<GradeCache> cache)
    : Screen(stage, Frame::SubjectHome, "Subjects/SubjectMenuView.qml")
    , m_cache(std::move(cache))
{
    for (int number = 1; number <= GradeCache::Years; ++number) {
        const int yeargroup = YearTab::yeargroupOf(number);
        record.yearselected[number].yearname.setText(QString::number(yeargroup));
        record.yearselected[number].yearselect.arm([this, yeargroup] { changeyeargrouppress(yeargroup); });
    }
    record.websites.arm([this] { openViewer(gradesdescribed, gradesdescribed.submitwebsite); });
    record.importancedates.arm([this] {
        state().importancedatesgoback = DatesOpener::SubjectMenu;
        leaveFor(Frame::ImportantDates);
    });
}

void SubjectMenuScreen::setUp()
{
    returns().assessmentbackpressvalue = false;
    // Each visit begins at the student's own year, whichever tab was on show before.
    putdatainyeargroup = user().yeargroup;
    focussedyeargrouphighlight();
    record.recordfocus.setText(subjectfocus());
    callrecorddata();
}

void SubjectMenuScreen::park()
{
    // The grade descriptions stay where they are: they can always be closed, and hide nothing that matters.
    record.park();
}

GradeCache::Year *SubjectMenuScreen::shownYear() const
{
    // Text with no leading number is looked up as year 0. Callers test the result for null.
    return m_cache->find(leadingInteger(putdatainyeargroup).value_or(0));
}

void SubjectMenuScreen::callrecorddata()
{
    // Coming back from a screen that cannot have changed the record skips the post; leaveFor and
    // the back button choose this value.
    if (state().recordreload == RecordSource::Cache)
        return putdatainboxes();

    // The reply is written into the cache object, not put in its place, so the graph screen, which
    // shares the pointer, sees it too.
    post("/retrieverecordg.php",
         {{"userid", user().iduser}, {"subject", subjectfocus()}, {"yearselected", putdatainyeargroup}},
         Fallback::spinner())
        .onList([this](const ReplyList &reply) {
            *m_cache = GradeCache::fromReply(reply);
            putdatainboxes();
        });
}

void SubjectMenuScreen::putdatainboxes()
{
    if (const GradeCache::Year *year = shownYear()) {
        for (int box = 0; box < GradeCache::Ks2; ++box)
            record.boxes().at(box)->setText(year->grades.at(box));
    }
    // The average belongs to the student and not to a year, so it is set whichever tab is shown. A
    // value of zero, such as "0.0", gives an empty box.
    record.target2.setText(leadingDecimal(m_cache->ks2average) == 0.0 ? QString() : m_cache->ks2average);
    applyLocks();

    overlay().hide();
    // The back button fades the panel out, so a later visit must make it opaque again before the
    // slide.
    record.setAlpha(1);
    slideIn(record, entrySide(returns().performancebackpressvalue)).then([this] { onFinishmyTweenrecord(); });
}

void SubjectMenuScreen::applyLocks()
{
    const GradeCache::Year *year = shownYear();
    // Boxes and padlocks are numbered differently: box 0 has padlock 2, and the KS2 box, the last
    // of eight, wraps round to padlock 1. With no year found, these boxes are unlocked.
    for (int box = 0; box < GradeCache::Ks2; ++box)
        setLocked(*record.boxes().at(box), record.padlockOf(box), year && year->locked.at(box));
    setLocked(record.target2, record.padlockOf(GradeCache::Ks2), m_cache->isKs2Locked());
}

void SubjectMenuScreen::focussedyeargrouphighlight()
{
    for (int number = 1; number <= GradeCache::Years; ++number)
        record.yearselected[number].graphyearselect.setMarked(leadingInteger(putdatainyeargroup) ==
                                                              YearTab::yeargroupOf(number));
}

void SubjectMenuScreen::changeyeargrouppress(int yeargroup)
{
    if (leadingInteger(putdatainyeargroup) == yeargroup)
        return;

    putdatainyeargroup = QString::number(yeargroup);
    applyLocks();
    overlay().show();
    slideOut(record, Side::Left).then([this] {
        // A flag left by a return from another screen would otherwise choose the side from which
        // the new year enters.
        returns().performancebackpressvalue = false;
        focussedyeargrouphighlight();
        putdatainboxes();
    });
}

void SubjectMenuScreen::saverecordbuttonpress()
{
    overlay().show();
    Form form{{"userid", user().iduser}, {"yeargroup", putdatainyeargroup}, {"subject", subjectfocus()}};
    std::array<QString, GradeCache::Boxes> grades;
    for (int box = 0; box < GradeCache::Boxes; ++box) {
        const TextField &typed = *record.boxes().at(box);
        // A box's object name is its key in the request, so these names are part of what the
        // service expects.
        form.add({{typed.objectName(), typed.text()}});
        grades.at(box) = typed.text();
    }

    // The cache, which the graph and the other years' tabs show, takes only what the school has kept.
    postWork(
        "/saverecord4.php", form, ErrorPanel::General,
        [this, grades, yeargroup = putdatainyeargroup, ks2average = record.target2.text()] {
            // The year, grades and average were copied at the press, so a change of tab before the
            // answer cannot put them under another year.
            if (GradeCache::Year *year = m_cache->find(leadingInteger(yeargroup).value_or(0)))
                year->grades = grades;
            // Outside the test, since the average is kept once for all years.
            m_cache->setKs2Average(ks2average);
            overlay().hide();
        },
        [this] { overlay().hide(); });
}

// Runs at the end of each slide-in, so that on a first visit no button can send the panel out
// while it is still coming in.
void SubjectMenuScreen::onFinishmyTweenrecord()
{
    record.savesubjectprofile.button.arm([this] { saverecordbuttonpress(); });
    record.targets.arm([this] { leaveFor(Frame::TargetHome); });
    // Unlike the other ways on, the graph asks for the record to be fetched again on return.
    record.graph.arm([this] { leaveFor(Frame::GraphHome, RecordSource::Service); });
    record.revision.arm([this] { leaveFor(Frame::RevisionHome); });
    record.afl.arm([this] { leaveFor(Frame::AflHome); });
    record.homework.arm([this] { leaveFor(Frame::HomeworkRecord); });
    backbutton.button.arm([this] { recordbackbuttonpress(); });
}

void SubjectMenuScreen::leaveFor(Frame frame, RecordSource onReturn)
{
    // Read by callrecorddata the next time this screen is set up.
    state().recordreload = onReturn;
    returns().performancebackpressvalue = true;
    overlay().show();
    slideOut(record, Side::Left).then([this, frame] { goTo(frame); });
}

void SubjectMenuScreen::recordbackbuttonpress()
{
    // The next visit may be for another subject, whose grades the cache does not hold.
    state().recordreload = RecordSource::Service;
    returns().performancebackpressvalue = false;
    overlay().show();
    fadeOut(backbutton);
    fadeOut(record).then([this] { goTo(Frame::ToSubjectList); });
}
