/*
 * Declares the screen that shows a subject's grades by year and leads to its other screens, over a
 * cache shared with the graph.
 */
#pragma once

#include "RecordPanel.h"
#include "app/Screen.h"

#include <memory>

/// The menu of the subject in focus, with its grade record.
class SubjectMenuScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    SubjectMenuScreen(AppStage &stage, std::shared_ptr<GradeCache> cache);

private:
    void setUp() override;
    void park() override;

    // Points into the cache, so it should not be held across a reload, which replaces the
    // contents. May be null.
    GradeCache::Year *shownYear() const;
    void callrecorddata();
    void putdatainboxes();
    void applyLocks();
    void focussedyeargrouphighlight();
    void changeyeargrouppress(int yeargroup);
    void saverecordbuttonpress();

    void onFinishmyTweenrecord();
    // onReturn says where the record is to come from when the student returns here.
    void leaveFor(Frame frame, RecordSource onReturn = RecordSource::Cache);
    void recordbackbuttonpress();

    CONTROL(RecordPanel, record, Place::Right)
    CONTROL(ButtonPanel, backbutton, "back")
    CONTROL(GradeDescriptions, gradesdescribed)

    std::shared_ptr<GradeCache> m_cache;
    QString putdatainyeargroup; // The year group on show.
};
