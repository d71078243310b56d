// The largest counts the reading screens handle, whatever a layout or a
// typed value claims. Each bound is said here once.
#pragma once

namespace tallyo {

// Multiple-choice questions of a student or answer-key card.
constexpr int kMostQuestions = 60;
// Written-answer questions with scores of their own (student cards) or
// points of their own (answer-key cards).
constexpr int kMostWrittenQuestions = 20;
// Departments a two-digit department code of an answer-key card can name.
constexpr int kMostCodedDepartments = 20;
// Classes 1..30.
constexpr int kMostClasses = 30;
// Student numbers 1..75; also the most students on one score card and in
// one of its score blocks.
constexpr int kMostNumbers = 75;

// Point marks with their own points item (항목1 .. 항목10 점수) per part of a
// score written as point marks.
constexpr int kMostPointMarks = 10;

}  // namespace tallyo
