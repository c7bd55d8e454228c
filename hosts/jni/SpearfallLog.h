/* Where the library's log goes, for an app's own native code. Without a sink, and without a Java handler,
   the log goes to standard error. */
#ifndef SPEARFALL_LOG_H
#define SPEARFALL_LOG_H

#ifdef __cplusplus
extern "C" {
#endif

/* The levels of the lines: debug lines reach only a sink, an error is something that the game survives
   but should not meet. */
enum { SPEARFALL_LOG_DEBUG = 0, SPEARFALL_LOG_INFO = 1, SPEARFALL_LOG_ERROR = 2 };

/* Gets each line in UTF-8, without its line end, valid only during the call, on the thread that writes it.
   Lines come one at a time. The sink must not wait for the game. */
/* NOLINTNEXTLINE(modernize-use-using): C reads this too. */
typedef void (*SpearfallLogSink)(int level, const char* line, void* context);

/* Replaces the sink, or a Java handler; a null sink gives the log back to standard error. */
void spearfall_set_log_sink(SpearfallLogSink sink, void* context);

#ifdef __cplusplus
}
#endif

#endif
