#pragma once

// Every command of the program, whatever shows it: a key, a menu entry, a button, a tap. The run's
// state decides when each one acts (RunState::Allows); a front end binds them to its keys and labels.
enum class Command {
    RunOrPlay,
    Step,
    StepBack,
    Stop,
    Breakpoint,
    TeachingView,
    Questions,
    SkipQuestion,
    AnswerYes,
    AnswerNo,
    AnswerLog,
    HarderQuestions,
    Help,
    Save,
    Picture,
    OpenLesson,
    SaveLesson,
    SaveLessonPage,
    FullScreen,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Reread,
    Exercise
};
