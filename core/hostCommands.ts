// Every command the host answers, with its arguments and its answer. One
// declaration gives both the compile-time types (so a call with a wrong name,
// a missing or misspelt argument, or a wrongly typed answer does not build)
// and a runtime table of argument specs, which a test holds against the list
// the host binary itself prints (`folium --list-commands`).

/** The JSON types the host checks arguments against. */
export type ArgType = "string" | "number" | "boolean" | "array" | "object";

export interface ArgSpec<T = unknown, Optional extends boolean = boolean> {
  readonly type: ArgType;
  /** Optional arguments may be left out or sent as null. */
  readonly optional: Optional;
  /** Carries the argument's TypeScript type; never set at run time. */
  readonly value?: T;
}

const arg = <T>(type: ArgType): ArgSpec<T, false> => ({ type, optional: false });

const string = arg<string>("string");
const number = arg<number>("number");
const boolean = arg<boolean>("boolean");
const array = <T>() => arg<readonly T[]>("array");

function optional<T>(spec: ArgSpec<T, false>): ArgSpec<T | null, true> {
  return { type: spec.type, optional: true };
}

type Specs = Readonly<Record<string, ArgSpec>>;

export interface CommandSpec<A extends Specs = Specs, R = unknown> {
  readonly args: A;
  /** Carries the answer's TypeScript type; never set at run time. */
  readonly result?: R;
}

function command<R>(): <A extends Specs>(args: A) => CommandSpec<A, R> {
  return (args) => ({ args });
}

/** The body of an HTTP answer, decoded as text. */
export interface TextAnswer {
  status: number;
  body: string;
  /** The redirect target of a 3xx answer, when readable. */
  location: string | null;
}

/** A file filter of the system's file dialogs. */
export interface DialogFilter {
  name: string;
  extensions: readonly string[];
}

/**
 * One piece of a thesis file: text, a named piece the host already holds, or a
 * run of named pieces (keys apart by one space) with `between` written between each two.
 */
export type ThesisPart = string | { piece: string } | { pieces: string; between: string };
export type ThesisIndexPart = string | { piece: string; length: number };

/** One of the app's own entries in the editor's context menu: an ASCII identifier and its label as shown. */
export interface EditorMenuEntry {
  id: string;
  label: string;
}

export const HOST_COMMANDS = {
  // Files anywhere on the disk, by path.
  read_text_file: command<string>()({ path: string }),
  read_binary_file: command<string>()({ path: string }),
  write_text_file: command<null>()({ path: string, contents: string }),
  write_binary_file: command<null>()({ path: string, base64: string }),
  /** Writes [name, base64] pairs into `dir`; answers the paths written. */
  write_files_in_dir: command<string[]>()({ dir: string, files: array<readonly [string, string]>() }),
  copy_file: command<null>()({ from: string, to: string }),
  make_dirs: command<null>()({ path: string }),
  /** For each path, whether it is an existing regular file. */
  paths_exist: command<boolean[]>()({ paths: array<string>() }),
  file_size: command<number>()({ path: string }),
  /** Opens a file for the page to fetch once from app://folium/.file/<ticket>. */
  file_ticket: command<{ ticket: string; size: number }>()({ path: string }),

  // The app's own data folder. A file not written yet reads as null.
  autosave_read: command<string | null>()({}),
  /** With `path`, the same text also replaces the thesis file. */
  autosave_write: command<null>()({ contents: string, path: optional(string) }),
  settings_read: command<string | null>()({}),
  settings_write: command<null>()({ contents: string }),
  /** Renames an unreadable settings file aside; answers its new path, or null when there was none. */
  settings_set_aside: command<string | null>()({}),
  dict_read: command<string | null>()({ id: string }),
  /** Opens a stored dictionary for one fetch from app://folium/.file/<ticket>; null when none is stored. */
  dict_ticket: command<{ ticket: string; size: number } | null>()({ id: string }),
  dict_write: command<null>()({ id: string, contents: string }),
  dict_delete: command<null>()({ id: string }),

  // The thesis file, sent in pieces so that a save sends only what changed.
  /** Keeps named pieces of the next thesis writes. */
  thesis_pieces: command<null>()({ pieces: array<readonly [string, string]>() }),
  /** Writes the thesis from text and kept pieces; answers the pieces it did not hold. */
  thesis_write: command<{ missing: string[] }>()({ parts: array<ThesisPart>(), autosave: boolean, path: optional(string) }),
  /** Takes a file the page has just read as the one pieces are read back from, when the page's account of it is exact. */
  thesis_index: command<{ indexed: boolean }>()({ parts: array<ThesisIndexPart>(), autosave: boolean, path: optional(string) }),

  // The app's life.
  take_open_files: command<string[]>()({}),
  confirm_exit: command<null>()({}),
  selftest_log: command<null>()({ message: string }),
  selftest_target: command<null>()({}),
  selftest_whisper: command<null>()({}),
  /** Automation only: starts timing the host's main loop. */
  loop_watch_start: command<null>()({}),
  /** Automation only: the longest stall of the main loop since the start. */
  loop_watch_stop: command<{ maxStallMs: number; samples: number }>()({}),

  // The desktop's secret storage.
  secret_read: command<string | null>()({ key: string }),
  secret_write: command<null>()({ key: string, value: string }),
  secret_delete: command<null>()({ key: string }),

  /** The page as a PDF of the given page size, in base64. */
  print_to_pdf: command<string>()({ widthPt: number, heightPt: number }),

  // The system's dialogs and opener.
  /** The chosen paths with `multiple`, else the chosen path; null or [] when cancelled. */
  dialog_open: command<string[] | string | null>()({
    filters: optional(array<DialogFilter>()),
    multiple: optional(boolean),
    title: optional(string),
  }),
  dialog_save: command<string | null>()({ defaultName: string, filters: optional(array<DialogFilter>()), title: optional(string) }),
  dialog_folder: command<string | null>()({ title: optional(string) }),
  open_external: command<null>()({ url: string }),
  reveal_file: command<null>()({ path: string }),

  // The network. Headers are [name, value] pairs. Each answer is held to a size
  // (20 MB; 50 MB for http_binary), which `maxBytes` may raise up to 512 MB for
  // a known large download.
  fetch_url: command<{ content_type: string; base64: string }>()({ url: string, maxBytes: optional(number) }),
  http_request: command<TextAnswer>()({
    method: string,
    url: string,
    headers: array<readonly [string, string]>(),
    body: optional(string),
    maxBytes: optional(number),
  }),
  http_binary: command<{ status: number; content_type: string; base64: string }>()({
    method: string,
    url: string,
    headers: array<readonly [string, string]>(),
    bodyBase64: optional(string),
    maxBytes: optional(number),
  }),
  http_upload_file: command<TextAnswer>()({
    method: string,
    url: string,
    headers: array<readonly [string, string]>(),
    path: string,
    maxBytes: optional(number),
  }),

  // The editor's context menu.
  /** Replaces the entries added to the editor's native context menu; choosing one sends "folium://editor-menu" with its id. */
  editor_menu_set: command<null>()({ entries: array<EditorMenuEntry>() }),

  // The sign-in loopback listener.
  /** Opens the listener; answers its port. */
  oauth_listen: command<number>()({}),
  /** Waits for the sign-in redirect carrying exactly this `state`; answers its query string. */
  oauth_wait: command<string>()({ timeoutSecs: number, state: string }),
} satisfies Readonly<Record<string, CommandSpec>>;

export type HostCommandName = keyof typeof HOST_COMMANDS;

type SpecsOf<N extends HostCommandName> = (typeof HOST_COMMANDS)[N]["args"];
type ValueOf<S> = S extends ArgSpec<infer T> ? T : never;
type RequiredKeys<S> = { [K in keyof S]: S[K] extends ArgSpec<unknown, true> ? never : K }[keyof S];
type OptionalKeys<S> = { [K in keyof S]: S[K] extends ArgSpec<unknown, true> ? K : never }[keyof S];
type Flat<T> = { [K in keyof T]: T[K] };

/** The argument object of a command: its required arguments, and its optional ones as optional fields. */
export type HostArgs<N extends HostCommandName> = Flat<
  { [K in RequiredKeys<SpecsOf<N>>]: ValueOf<SpecsOf<N>[K]> } & { [K in OptionalKeys<SpecsOf<N>>]?: ValueOf<SpecsOf<N>[K]> }
>;

export type HostResult<N extends HostCommandName> = (typeof HOST_COMMANDS)[N] extends CommandSpec<Specs, infer R> ? R : never;

/** The arguments as a call writes them: commands without required arguments may leave them out. */
export type HostCallArgs<N extends HostCommandName> = RequiredKeys<SpecsOf<N>> extends never ? [args?: HostArgs<N>] : [args: HostArgs<N>];
