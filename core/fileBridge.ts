import { base64ToBytes, bytesToBase64, joinBytes, utf8Bytes, utf8Text } from "./bytes";
import { msg } from "../base/i18n";
import { hasHost, invoke as hostInvoke, type Invoke } from "./host";

// Every file dialog, file read or write and plain web fetch of the front end goes
// through here: on the desktop through the host, in a browser through its pickers
// and downloads.

export interface FileFilter {
  name: string;
  extensions: string[];
}

export interface OpenedText {
  name: string;
  path: string | null;
  text: string;
}

export interface OpenedBytes {
  name: string;
  path: string | null;
  bytes: Uint8Array;
}

export interface SaveRequest {
  path?: string | null;
  defaultName: string;
  filters: FileFilter[];
  data: string | Uint8Array;
  mime?: string;
}

export interface FolderFile {
  name: string;
  data: string | Uint8Array;
  mime?: string;
}

export interface Fetched {
  contentType: string;
  bytes: Uint8Array;
}

export interface FetchOptions {
  /** An answer longer than this fails with ANSWER_TOO_LARGE; without it the host's general limit holds. */
  maxBytes?: number;
}

export const ANSWER_TOO_LARGE = msg("Risposta troppo grande");

/** The limit of a plain fetch in a browser, the same as the host's for an answer to the page. */
export const DEFAULT_ANSWER_BYTES = 20 * 1024 * 1024;

export interface FileBridge {
  openTextFile(filters: FileFilter[]): Promise<OpenedText | null>;
  openBinaryFile(filters: FileFilter[]): Promise<OpenedBytes | null>;
  openBinaryFiles(filters: FileFilter[]): Promise<OpenedBytes[]>;
  readTextFile(path: string): Promise<string>;
  /** `onChunk`, when given, may see the bytes in order as they arrive, before the whole file is there. */
  readBinaryFile(path: string, onChunk?: (chunk: Uint8Array) => void): Promise<Uint8Array>;
  /** The path written, "downloaded", or null when the user cancelled. */
  saveFile(request: SaveRequest): Promise<string | null>;
  /** The save dialog alone, for writers that send the data their own way; null when cancelled or without a host. */
  chooseSavePath(defaultName: string, filters: FileFilter[]): Promise<string | null>;
  writeFilesToFolder(files: FolderFile[]): Promise<string | null>;
  fetchUrl(url: string, options?: FetchOptions): Promise<Fetched>;
  fetchJson(url: string, options?: FetchOptions): Promise<unknown>;
  openExternal(url: string): Promise<void>;
  chooseFolder(): Promise<string | null>;
}

export const THESIS_FILTER: FileFilter = { name: "Tesi Folium", extensions: ["folium"] };

export function baseName(path: string): string {
  const parts = path.split(/[/\\]/);
  return parts[parts.length - 1] ?? path;
}

function asBytes(data: string | Uint8Array): Uint8Array {
  return typeof data === "string" ? utf8Bytes(data) : data;
}

/** A strict UTF-8 decoder that keeps a byte-order mark, as every file read here needs. */
export const strictUtf8 = () => new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
const utf8 = strictUtf8();
// The host's own words for the same fault.
export const notUtf8 = () => new Error("il file non contiene testo UTF-8 valido");

/** Where the page (or one of its workers) fetches what a ticket the host gave stands for. */
export const ticketAddress = (ticket: string) => `/.file/${ticket}`;

/**
 * A file's bytes, fetched from the app's own address with a single-use ticket the
 * host gives for it: WebKit reads the file in the background, so a long thesis
 * or a big PDF never crosses the command channel as one message (nor as Base64).
 */
export async function readThroughTicket(
  invoke: Invoke,
  path: string,
  fetchFile: typeof fetch = fetch,
  onChunk?: (chunk: Uint8Array) => void,
): Promise<Uint8Array> {
  const { ticket } = await invoke("file_ticket", { path });
  let response: Response;
  try {
    response = await fetchFile(ticketAddress(ticket));
  } catch {
    response = Response.error();
  }
  if (!response.ok) throw new Error(`file_ticket: the file could not be read (${response.status})`);
  if (!onChunk || !response.body) return new Uint8Array(await response.arrayBuffer());
  const chunks: Uint8Array[] = [];
  const reader = response.body.getReader();
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    try {
      onChunk(value);
    } catch (error) {
      void reader.cancel();
      throw error;
    }
    chunks.push(value);
  }
  return joinBytes(chunks);
}

export function decodeUtf8(bytes: Uint8Array): string {
  try {
    return utf8.decode(bytes);
  } catch {
    throw notUtf8();
  }
}

/**
 * The paths an open dialog answered: the host answers a list with `multiple`,
 * else one path, and null when the dialog was cancelled.
 */
function chosenPaths(answer: string[] | string | null): string[] {
  if (Array.isArray(answer)) return answer;
  return answer ? [answer] : [];
}

export function desktopFileBridge(invoke: Invoke, fetchFile: typeof fetch = (...args) => fetch(...args)): FileBridge {
  const readBinaryFile = (path: string, onChunk?: (chunk: Uint8Array) => void) => readThroughTicket(invoke, path, fetchFile, onChunk);
  const readTextFile = async (path: string) => decodeUtf8(await readBinaryFile(path));
  const chooseSavePath = (defaultName: string, filters: FileFilter[]) => invoke("dialog_save", { defaultName, filters });
  const fetchUrl = async (url: string, options: FetchOptions = {}): Promise<Fetched> => {
    let answer;
    try {
      answer = await invoke("fetch_url", { url, maxBytes: options.maxBytes ?? null });
    } catch (error) {
      // The host's own words for its limit; the front end says it in the interface language.
      if (error instanceof Error && error.message.startsWith("answer too large")) throw new Error(ANSWER_TOO_LARGE);
      throw error;
    }
    return { contentType: answer.content_type, bytes: base64ToBytes(answer.base64) };
  };
  return {
    async openTextFile(filters) {
      const [path] = chosenPaths(await invoke("dialog_open", { filters, multiple: false }));
      if (!path) return null;
      return { name: baseName(path), path, text: await readTextFile(path) };
    },
    async openBinaryFile(filters) {
      const [path] = chosenPaths(await invoke("dialog_open", { filters, multiple: false }));
      if (!path) return null;
      return { name: baseName(path), path, bytes: await readBinaryFile(path) };
    },
    async openBinaryFiles(filters) {
      const paths = chosenPaths(await invoke("dialog_open", { filters, multiple: true }));
      const files: OpenedBytes[] = [];
      for (const path of paths) files.push({ name: baseName(path), path, bytes: await readBinaryFile(path) });
      return files;
    },
    readTextFile,
    readBinaryFile,
    chooseSavePath,
    async saveFile({ path, defaultName, filters, data }) {
      const target = path ?? (await chooseSavePath(defaultName, filters));
      if (!target) return null;
      if (typeof data === "string") await invoke("write_text_file", { path: target, contents: data });
      else await invoke("write_binary_file", { path: target, base64: bytesToBase64(data) });
      return target;
    },
    async writeFilesToFolder(files) {
      const dir = await invoke("dialog_folder", {});
      if (!dir) return null;
      await invoke("write_files_in_dir", { dir, files: files.map((f) => [f.name, bytesToBase64(asBytes(f.data))]) });
      return dir;
    },
    fetchUrl,
    async fetchJson(url, options) {
      return JSON.parse(utf8Text((await fetchUrl(url, options)).bytes)) as unknown;
    },
    async openExternal(url) {
      await invoke("open_external", { url });
    },
    chooseFolder: () => invoke("dialog_folder", {}),
  };
}

function pickFiles(filters: FileFilter[], multiple: boolean): Promise<File[]> {
  return new Promise((resolve) => {
    const input = document.createElement("input");
    input.type = "file";
    input.multiple = multiple;
    input.accept = filters.flatMap((f) => f.extensions.map((e) => `.${e}`)).join(",");
    input.style.display = "none";
    let settled = false;
    const finish = (files: File[]) => {
      if (settled) return;
      settled = true;
      input.remove();
      resolve(files);
    };
    input.addEventListener("change", () => finish([...(input.files ?? [])]));
    input.addEventListener("cancel", () => finish([]));
    document.body.appendChild(input);
    input.click();
  });
}

function download(name: string, data: string | Uint8Array, mime: string): void {
  const blob = new Blob([asBytes(data) as BlobPart], { type: mime });
  const url = URL.createObjectURL(blob);
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  a.rel = "noopener";
  document.body.appendChild(a);
  a.click();
  a.remove();
  // The download has taken its copy by the next tick; the object URL can go.
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

const noHost = (): never => {
  throw new Error(msg("Funzione disponibile solo nell’app desktop"));
};

/** The body of `response`, read only as far as `maxBytes`: a longer answer is cancelled, not buffered. */
export async function readLimited(response: Response, maxBytes: number): Promise<Uint8Array> {
  const declared = Number(response.headers.get("content-length") ?? NaN);
  if (declared > maxBytes || !response.body) {
    await response.body?.cancel();
    if (declared > maxBytes) throw new Error(ANSWER_TOO_LARGE);
    return new Uint8Array();
  }
  const reader = response.body.getReader();
  const chunks: Uint8Array[] = [];
  let total = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    total += value.length;
    if (total > maxBytes) {
      await reader.cancel();
      throw new Error(ANSWER_TOO_LARGE);
    }
    chunks.push(value);
  }
  return joinBytes(chunks);
}

export function browserFileBridge(): FileBridge {
  const fetchUrl = async (url: string, options: FetchOptions = {}): Promise<Fetched> => {
    const response = await fetch(url);
    if (!response.ok) {
      await response.body?.cancel();
      throw new Error(`HTTP ${response.status}`);
    }
    return {
      contentType: response.headers.get("content-type") ?? "application/octet-stream",
      bytes: await readLimited(response, options.maxBytes ?? DEFAULT_ANSWER_BYTES),
    };
  };
  return {
    async openTextFile(filters) {
      const [file] = await pickFiles(filters, false);
      return file ? { name: file.name, path: null, text: await file.text() } : null;
    },
    async openBinaryFile(filters) {
      const [file] = await pickFiles(filters, false);
      return file ? { name: file.name, path: null, bytes: new Uint8Array(await file.arrayBuffer()) } : null;
    },
    async openBinaryFiles(filters) {
      const files = await pickFiles(filters, true);
      return Promise.all(
        files.map(async (f) => ({ name: f.name, path: null, bytes: new Uint8Array(await f.arrayBuffer()) })),
      );
    },
    readTextFile: async () => noHost(),
    readBinaryFile: async () => noHost(),
    async saveFile({ defaultName, data, mime }) {
      download(defaultName, data, mime ?? "application/octet-stream");
      return "downloaded";
    },
    chooseSavePath: async () => null,
    async writeFilesToFolder(files) {
      for (const [i, f] of files.entries()) {
        // Browsers drop downloads that arrive in a burst.
        if (i > 0) await new Promise((r) => setTimeout(r, 350));
        download(f.name, f.data, f.mime ?? "application/octet-stream");
      }
      return "downloaded";
    },
    fetchUrl,
    async fetchJson(url, options) {
      return JSON.parse(utf8Text((await fetchUrl(url, options)).bytes)) as unknown;
    },
    async openExternal(url) {
      window.open(url, "_blank", "noopener,noreferrer");
    },
    chooseFolder: async () => null,
  };
}

export const fileBridge: FileBridge = hasHost() ? desktopFileBridge(hostInvoke) : browserFileBridge();
