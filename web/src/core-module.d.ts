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
