// The dictionary engine across a message port: the page keeps a thin client,
// the worker holds the loaded dictionaries and does the parsing, the checks,
// the suggestions and the look-ups, so none of it ever holds up typing. The
// record list stays with the page (only it reaches the host); the worker asks
// for a dictionary's content when it first needs it, and gets the text, or on
// the desktop an address to fetch it from: the page never holds its megabytes,
// whose copying and collecting held up a page with a long thesis in it.
import type { DictRecord } from "./dictRecord";
import { createDictionaryEngine, type DictionaryEngine } from "./dictionaryEngine";
import { createDictionaryLoader } from "./dictionaryLoader";

/** What both ends need of a worker or a message port. */
export interface EnginePort {
  postMessage(message: unknown): void;
  addEventListener(type: "message", listener: (event: { data: unknown }) => void): void;
}

type Method = "spelling" | "known" | "prepare" | "accepts" | "suggestions" | "synonyms";

type ToWorker =
  | { kind: "call"; id: number; method: Method; args: unknown[]; records: readonly unknown[] }
  | { kind: "forget"; dictId: string }
  | { kind: "content"; readId: number; text: string | null; error?: string }
  | { kind: "address"; readId: number; url: string | null; error?: string };

type FromWorker =
  | { kind: "result"; id: number; value: unknown }
  | { kind: "failed"; id: number; message: string }
  | { kind: "read"; readId: number; dictId: string }
  | { kind: "log"; tag: string; detail: string };

const utf8 = new TextDecoder("utf-8", { fatal: true });

/** A stored dictionary's text, fetched from the address the page was given for it. */
async function fetchText(fetchFile: typeof fetch, url: string): Promise<string> {
  const response = await fetchFile(url);
  if (!response.ok) throw new Error(`the dictionary could not be read (${response.status})`);
  return utf8.decode(await response.arrayBuffer());
}

/** The worker's side: answers calls with an engine of its own. */
export function serveDictionaryEngine(port: EnginePort, now: () => number, fetchFile: typeof fetch = (url) => fetch(url)): void {
  const post = (message: FromWorker) => port.postMessage(message);
  let records: readonly unknown[] = [];
  let nextRead = 0;
  const reads = new Map<number, { resolve(text: string | null): void; reject(error: Error): void }>();
  const loader = createDictionaryLoader(
    (dictId) =>
      new Promise<string | null>((resolve, reject) => {
        const readId = ++nextRead;
        reads.set(readId, { resolve, reject });
        post({ kind: "read", readId, dictId });
      }),
    (tag, detail) => post({ kind: "log", tag, detail }),
  );
  const engine = createDictionaryEngine(() => records, loader, now);
  const methods: Record<Method, (...args: never[]) => Promise<unknown>> = {
    spelling: async (lang: string) => (await engine.spelling(lang)).hunspellNames,
    known: async (lang: string, words: string[]) => (await engine.spelling(lang)).known(words),
    prepare: (lang: string, kind: DictRecord["kind"]) => engine.prepare(lang, kind),
    accepts: (word: string, lang: string) => engine.accepts(word, lang),
    suggestions: (word: string, lang: string) => engine.suggestions(word, lang),
    synonyms: (word: string, lang: string) => engine.synonyms(word, lang),
  };
  port.addEventListener("message", ({ data }) => {
    const message = data as ToWorker;
    if (message.kind === "forget") loader.forget(message.dictId);
    else if (message.kind === "content" || message.kind === "address") {
      const read = reads.get(message.readId);
      reads.delete(message.readId);
      if (message.error !== undefined) read?.reject(new Error(message.error));
      else if (message.kind === "content") read?.resolve(message.text);
      else if (message.url === null) read?.resolve(null);
      else fetchText(fetchFile, message.url).then(read?.resolve, read?.reject);
    } else if (message.kind === "call") {
      records = message.records;
      const run = methods[message.method] as (...args: unknown[]) => Promise<unknown>;
      run(...message.args).then(
        (value) => post({ kind: "result", id: message.id, value }),
        (error: unknown) => post({ kind: "failed", id: message.id, message: error instanceof Error ? error.message : String(error) }),
      );
    }
  });
}

export interface EngineClientDeps {
  records(): readonly unknown[];
  read(dictId: string): Promise<string | null>;
  /** Where the worker fetches a dictionary's content itself; without it, the page reads it. */
  address?(dictId: string): Promise<string | null>;
  log(tag: string, detail: string): void;
}

export interface WorkerEngine extends DictionaryEngine {
  /** The stored content changed or went: the worker drops what it loaded. */
  forget(dictId: string): void;
  /** The worker failed: every call waiting fails with this, and later calls are refused at once. */
  fail(error: Error): void;
}

/** The page's side: an engine whose every answer comes from the worker. */
export function dictionaryEngineClient(port: EnginePort, deps: EngineClientDeps): WorkerEngine {
  let nextId = 0;
  let broken: Error | null = null;
  const waiting = new Map<number, { resolve(value: unknown): void; reject(error: Error): void }>();
  port.addEventListener("message", ({ data }) => {
    const message = data as FromWorker;
    if (message.kind === "log") deps.log(message.tag, message.detail);
    else if (message.kind === "read") {
      const failed = (error: unknown) => (error instanceof Error ? error.message : String(error));
      const { readId, dictId } = message;
      if (deps.address) {
        deps.address(dictId).then(
          (url) => port.postMessage({ kind: "address", readId, url } satisfies ToWorker),
          (error: unknown) => port.postMessage({ kind: "address", readId, url: null, error: failed(error) } satisfies ToWorker),
        );
      } else {
        deps.read(dictId).then(
          (text) => port.postMessage({ kind: "content", readId, text } satisfies ToWorker),
          (error: unknown) => port.postMessage({ kind: "content", readId, text: null, error: failed(error) } satisfies ToWorker),
        );
      }
    } else {
      const call = waiting.get(message.id);
      waiting.delete(message.id);
      if (message.kind === "result") call?.resolve(message.value);
      else call?.reject(new Error(message.message));
    }
  });
  const call = <T>(method: Method, ...args: unknown[]): Promise<T> => {
    if (broken) return Promise.reject(broken);
    const id = ++nextId;
    return new Promise<T>((resolve, reject) => {
      waiting.set(id, { resolve: resolve as (value: unknown) => void, reject });
      port.postMessage({ kind: "call", id, method, args, records: deps.records() } satisfies ToWorker);
    });
  };
  return {
    async spelling(lang) {
      const hunspellNames = await call<string[]>("spelling", lang);
      return { hunspellNames, known: (words) => call<boolean[]>("known", lang, [...words]) };
    },
    prepare: (lang, kind) => call("prepare", lang, kind),
    accepts: (word, lang) => call("accepts", word, lang),
    suggestions: (word, lang) => call("suggestions", word, lang),
    synonyms: (word, lang) => call("synonyms", word, lang),
    forget: (dictId) => port.postMessage({ kind: "forget", dictId } satisfies ToWorker),
    fail(error) {
      broken = error;
      for (const { reject } of waiting.values()) reject(error);
      waiting.clear();
    },
  };
}
