// The emscripten module of the core (build-web/core/core.js), bundled under this name.
declare module "cifry-core" {
    interface CoreModule {
        HEAPU32: Uint32Array;
        UTF8ToString(pointer: number): string;
        _malloc(bytes: number): number;
        _free(pointer: number): void;
        _web_run(text: number, count: number): void;
        _web_pause_play(): void;
        _web_step(): number;
        _web_stop(): void;
        _web_allows(command: number): number;
        _web_phase(): number;
        _web_step_back(): void;
        _web_toggle_breakpoint(line: number): void;
        _web_breakpoint_at_shown_line(): void;
        _web_set_teaching(on: number): void;
        _web_set_questions(on: number): void;
        _web_answer(text: number, count: number): void;
        _web_skip_question(): void;
        _web_questions_off_for_run(): void;
        _web_set_answer_letters(yes: number, no: number): void;
        _web_answer_letter(which: number): number;
        _web_question_kind(): number;
        _web_status_note(): number;
        _web_questions_asked(): number;
        _web_questions_on(): number;
        _web_question_words(which: number): number;
        _web_answer_count(): number;
        _web_set_level(level: number): void;
        _web_set_exercise(on: number): void;
        _web_set_lesson_questions(questions: number, exercise: number): void;
        _web_exercise(): number;
        _web_given_cells(): number;
        _web_level(): number;
        _web_lesson_level(): number;
        _web_answer_words(index: number, which: number): number;
        _web_show_answered(index: number): void;
        _web_result_words(): number;
        _web_result_file(
            text: number,
            count: number,
            learner: number,
            learnerCount: number,
            excel: number,
            year: number,
            month: number,
            day: number,
        ): number;
        _web_run_number(): number;
        _web_question_separator(which: number): number;
        _web_go_on(): void;
        _web_verdict_open(): number;
        _web_question_retry(): number;
        _web_listing_code_start(line: number): number;
        _web_read_lesson(text: number, count: number): number;
        _web_lesson_number(): number;
        _web_lesson_speed(): number;
        _web_lesson_breakpoints(): number;
        _web_lesson_switch(which: number): number;
        _web_lesson_language(): number;
        _web_breakpoints(): number;
        _web_shown_lines(): number;
        _web_status_body(): number;
        _web_status_step(): number;
        _web_status_earlier(): number;
        _web_status_breakpoint(): number;
        _web_counter_step(): number;
        _web_counter_flags(): number;
        _web_shown_value(k: number): number;
        _web_shown_changed(k: number): number;
        _web_narration_text(): number;
        _web_narration_count(): number;
        _web_narration_value(k: number): number;
        _web_narrator_source(which: number): number;
        _web_announce(): number;
        _web_screen_reader_help(): number;
        _web_keyboard_help(): number;
        _web_shown_line(): number;
        _web_shown_variables_said(): number;
        _web_earlier_row_count(): number;
        _web_earlier_first_row(): number;
        _web_earlier_cell(k: number, column: number): number;
        _web_earlier_listed(): number;
        _web_last_run_stopped(): number;
        _web_live_step(): number;
        _web_total_steps(): number;
        _web_read_integer(text: number, count: number): number;
        _web_read_line_list(text: number, count: number): number;
        _web_quoted(text: number, count: number): number;
        _web_listing_line(line: number): number;
        _web_column_title(column: number): number;
        _web_speed_setting(which: number): number;
        _web_results(n: number): number;
        _web_results_checksum(): number;
        _web_heap_in_use(): number;
        _web_command_count(): number;
        _web_command_name(index: number): number;
        _web_command_label(index: number): number;
        _web_command_key(index: number, key: number): number;
    }
    const createCore: (module: object) => Promise<CoreModule>;
    export default createCore;
    export type { CoreModule };
}
