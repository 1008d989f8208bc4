#pragma once

// The core has no Qt: the mark that lets Qt's translation tools find a text is defined here as the
// text itself (token for token as Qt defines it, so a Qt header included before or after agrees).
// The front ends translate the marked texts where they show them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// A text with the translators' note that tells it from another of the same words: {text, note}.
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment)                                                                          \
    {                                                                                                                  \
        x, comment                                                                                                     \
    }
#endif
