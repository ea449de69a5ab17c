import { describe, expect, it } from "vitest";
import { typedInvoke, type Invoke, type RawInvoke } from "../core/host";
import { isSecretKey } from "./settings";
import { BROWSER_SETTINGS_KEY, createSettingsStore, type SettingsDeps } from "./settingsStore";
import type { ToastKind } from "./toasts";

const UNAVAILABLE = "archivio dei segreti non disponibile: nessun servizio";

/**
 * A host with a settings file, a secret storage that may be missing, and the
 * option to hold a command's answer back until the test lets it go.
 */
function fakeHost(file: string | null, opts: { secrets?: "ok" | "missing"; stored?: Record<string, string> } = {}) {
  const state = { file, aside: [] as string[], secrets: new Map(Object.entries(opts.stored ?? {})) };
  const calls: { cmd: string; args: Record<string, unknown> }[] = [];
  const held = new Map<string, (() => void)[]>();
  const holding = new Set<string>();

  const answer = (cmd: string, args: Record<string, unknown>): unknown => {
    const key = String(args.key);
    switch (cmd) {
      case "settings_read":
        return state.file;
      case "settings_write":
        state.file = String(args.contents);
        return null;
      case "settings_set_aside":
        state.aside.push(state.file ?? "");
        state.file = null;
        return "/config/folium/settings.json.bad-1700000000000";
      case "secret_read":
      case "secret_write":
      case "secret_delete":
        if (opts.secrets === "missing") throw new Error(UNAVAILABLE);
        if (cmd === "secret_read") return state.secrets.get(key) ?? null;
        if (cmd === "secret_write") state.secrets.set(key, String(args.value));
        else state.secrets.delete(key);
        return null;
      default:
        throw new Error(`unexpected command ${cmd}`);
    }
  };

  const raw: RawInvoke = async (cmd, args) => {
    calls.push({ cmd, args });
    if (holding.has(cmd)) await new Promise<void>((go) => held.set(cmd, [...(held.get(cmd) ?? []), go]));
    return answer(cmd, args);
  };

  return {
    state,
    calls,
    raw,
    invoke: typedInvoke(raw),

    hold: (cmd: string) => holding.add(cmd),
    release: (cmd: string) => {
      holding.delete(cmd);
      for (const go of held.get(cmd) ?? []) go();
    },
    writes: () => calls.filter((c) => c.cmd === "settings_write").map((c) => String(c.args.contents)),
    fileRecord: () => JSON.parse(state.file ?? "{}") as Record<string, unknown>,
  };
}

function storeWith(invoke: Invoke | null, storage: SettingsDeps["storage"] = null) {
  const toasts: { kind: ToastKind; text: string }[] = [];
  const logs: string[] = [];
  const store = createSettingsStore({
    invoke,
    storage,
    now: () => 1700000000000,
    toast: (kind, text) => toasts.push({ kind, text }),
    log: (tag, detail) => logs.push(`${tag}: ${detail}`),
  });
  return { store, toasts, logs };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("loading and saving the settings file", () => {
  it("keeps keys it does not know across a save and fills the missing ones with defaults", async () => {
    const host = fakeHost(JSON.stringify({ futureOption: { a: [1, 2] }, microsoftRegion: "northeurope" }));
    const { store } = storeWith(host.invoke);
    await store.load();
    expect(store.state.getState().loaded).toBe(true);
    expect(store.get().ttsRate).toBe(1);
    expect(store.get().ltServer).toBe("https://api.languagetool.org");

    await store.update({ checkUpdates: false });
    expect(host.fileRecord()).toMatchObject({
      futureOption: { a: [1, 2] },
      microsoftRegion: "northeurope",
      checkUpdates: false,
      ttsRate: 1,
    });
  });

  it.each([
    ["not JSON at all", "ttsRate = 2"],
    ["cut off half way", '{"ttsRate": 2, "personalWords": ["tesi", "capit'],
    ["a JSON list", "[1, 2]"],
    ["a JSON number", "42"],
    ["JSON null", "null"],
  ])("sets aside a file that is %s before anything can overwrite it", async (_, text) => {
    const host = fakeHost(text);
    const { store, toasts } = storeWith(host.invoke);
    // A change made while the file is still being read must not be written first.
    const loading = store.load();
    const saving = store.update({ checkUpdates: false });
    await Promise.all([loading, saving]);

    const order = host.calls.map((c) => c.cmd).filter((cmd) => cmd.startsWith("settings_"));
    expect(order).toEqual(["settings_read", "settings_set_aside", "settings_write"]);
    expect(host.state.aside).toEqual([text]);
    expect(toasts).toEqual([
      {
        kind: "warn",
        text: "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.",
      },
    ]);
    expect(store.get().ttsRate).toBe(1);
    expect(host.fileRecord().checkUpdates).toBe(false);
  });

  it.each([
    ["a missing file", null],
    ["an empty file", ""],
    ["a blank file", " \n"],
  ])("starts from the defaults on %s without a warning", async (_, text) => {
    const host = fakeHost(text);
    const { store, toasts } = storeWith(host.invoke);
    await store.load();
    expect(toasts).toEqual([]);
    expect(host.calls.some((c) => c.cmd === "settings_set_aside")).toBe(false);
    expect(store.get().checkUpdates).toBe(true);
  });

  it("never writes over a file it could not set aside", async () => {
    const host = fakeHost("{broken");
    const invoke = typedInvoke(async (cmd, args) => {
      if (cmd === "settings_set_aside") throw new Error("rename failed");
      return host.raw(cmd, args);
    });
    const { store, toasts } = storeWith(invoke);
    await store.load();
    await store.update({ checkUpdates: false });
    expect(host.state.file).toBe("{broken");
    expect(store.get().checkUpdates).toBe(false);
    expect(toasts).toEqual([]);
  });

  it("cannot be turned against object prototypes and drops values of the wrong kind", async () => {
    const text =
      '{"__proto__": {"polluted": true}, "constructor": {"prototype": {"polluted": true}},' +
      ' "prototype": {"polluted": true}, "ttsRate": 1.5, "ttsPitch": "high", "personalWords": null}';
    const host = fakeHost(text);
    const { store } = storeWith(host.invoke);
    await store.load();
    const record = store.get();
    expect(Object.getPrototypeOf(record)).toBe(Object.prototype);
    expect(Object.keys(record).filter((key) => ["__proto__", "constructor", "prototype"].includes(key))).toEqual([]);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect((Object.assign({}, record) as Record<string, unknown>).polluted).toBeUndefined();
    expect([record.ttsRate, record.ttsPitch, record.personalWords]).toEqual([1.5, 1, []]);

    await store.update(JSON.parse('{"__proto__": {"polluted": true}, "ttsRate": 2}') as { ttsRate: number });
    expect(Object.keys(host.fileRecord())).not.toContain("__proto__");
    expect(Object.keys(host.fileRecord())).not.toContain("constructor");
    expect(host.fileRecord().ttsRate).toBe(2);
  });

  it("loads a very large file", async () => {
    const personalWords = Array.from({ length: 200_000 }, (_, i) => `parola${i}`);
    const host = fakeHost(JSON.stringify({ personalWords, notes: "x".repeat(2_000_000) }));
    const { store } = storeWith(host.invoke);
    await store.load();
    expect(store.get().personalWords).toHaveLength(200_000);
    expect(store.get().ttsRate).toBe(1);
  });
});

describe("service keys", () => {
  const secretKeysIn = (contents: string) => Object.keys(JSON.parse(contents)).filter(isSecretKey);

  it("reads keys from the secret storage and never writes them into the file", async () => {
    const host = fakeHost(JSON.stringify({ ttsRate: 2 }), { stored: { deeplKey: "dk:fx", googleRefreshToken: "rt" } });
    const { store } = storeWith(host.invoke);
    await store.load();
    expect(store.get().deeplKey).toBe("dk:fx");
    expect(store.get().googleRefreshToken).toBe("rt");
    expect(store.state.getState().secretsPersistent).toBe(true);

    await store.update({ openaiKey: "sk-new", googleClientSecret: "gcs", checkUpdates: false });
    await store.update({ deeplKey: "" });
    expect(host.state.secrets.get("openaiKey")).toBe("sk-new");
    expect(host.state.secrets.get("googleClientSecret")).toBe("gcs");
    expect(host.state.secrets.has("deeplKey")).toBe(false);
    expect(host.writes().length).toBeGreaterThan(0);
    for (const contents of host.writes()) {
      expect(secretKeysIn(contents)).toEqual([]);
      expect(contents).not.toMatch(/sk-new|gcs|dk:fx|"rt"/);
    }
  });

  it("moves a plain-text key out of the file only after the secret storage took it", async () => {
    const host = fakeHost(JSON.stringify({ deeplKey: "plain-dk", ttsRate: 2 }));
    host.hold("secret_write");
    const { store } = storeWith(host.invoke);
    const loading = store.load();
    await settle();
    expect(store.get().deeplKey).toBe("plain-dk");
    const saving = store.update({ checkUpdates: false });
    await settle();
    expect(host.writes()).toEqual([]);

    host.release("secret_write");
    await Promise.all([loading, saving]);
    expect(host.state.secrets.get("deeplKey")).toBe("plain-dk");
    expect(host.fileRecord()).toMatchObject({ ttsRate: 2, checkUpdates: false });
    expect(host.fileRecord().deeplKey).toBeUndefined();
  });

  it("keeps keys in memory when the secret storage is missing, leaving the file's plain copy as it was and writing the other settings", async () => {
    const original = JSON.stringify({ anthropicKey: "plain-ak", ttsRate: 2 });
    const host = fakeHost(original, { secrets: "missing" });
    const { store, logs } = storeWith(host.invoke);
    await store.load();
    expect(store.state.getState().secretsPersistent).toBe(false);
    expect(store.get().anthropicKey).toBe("plain-ak");

    await store.update({ checkUpdates: false, groqKey: "gk" });
    expect(store.get().groqKey).toBe("gk");
    expect(host.fileRecord()).toMatchObject({ anthropicKey: "plain-ak", ttsRate: 2, checkUpdates: false });
    expect(host.state.file).not.toContain("gk");
    expect(logs.join("\n")).not.toMatch(/plain-ak|gk"/);

    // Once the student types a new value, the old plain copy leaves the file.
    await store.update({ anthropicKey: "nuova" });
    expect(host.fileRecord().anthropicKey).toBeUndefined();
    expect(host.state.file).not.toContain("nuova");
  });

  it("writes the file without keys when the secret storage is missing and the file held none", async () => {
    const host = fakeHost("{}", { secrets: "missing" });
    const { store } = storeWith(host.invoke);
    await store.load();
    await store.update({ openaiKey: "sk-mem", checkUpdates: false });
    expect(store.state.getState().secretsPersistent).toBe(false);
    expect(store.get().openaiKey).toBe("sk-mem");
    expect(host.fileRecord()).toMatchObject({ checkUpdates: false });
    expect(secretKeysIn(host.state.file ?? "{}")).toEqual([]);
  });

  it("shows the window's settings before slow key reads answer, and a key typed meanwhile wins", async () => {
    const host = fakeHost(JSON.stringify({ ttsRate: 2 }), { stored: { groqKey: "stored-gk" } });
    host.hold("secret_read");
    const { store } = storeWith(host.invoke);
    const loading = store.load();
    await settle();
    expect(store.state.getState().loaded).toBe(true);
    expect(store.get().ttsRate).toBe(2);
    // Every key is asked for at once, not one after another.
    expect(host.calls.filter((c) => c.cmd === "secret_read").length).toBeGreaterThan(10);

    await store.update({ groqKey: "typed-gk" });
    host.release("secret_read");
    await loading;
    expect(store.get().groqKey).toBe("typed-gk");
  });
});

describe("settings in a plain browser", () => {
  function memoryStorage(initial: Record<string, string> = {}) {
    const items = new Map(Object.entries(initial));
    return {
      items,
      getItem: (key: string) => items.get(key) ?? null,
      setItem: (key: string, value: string) => void items.set(key, value),
    };
  }

  it("keeps service keys in memory only and drops any it finds in local storage", async () => {
    const storage = memoryStorage({ [BROWSER_SETTINGS_KEY]: JSON.stringify({ groqKey: "old-gk", ttsRate: 2 }) });
    const { store } = storeWith(null, storage);
    await store.load();
    expect(store.state.getState().secretsPersistent).toBe(false);
    expect(store.get().groqKey).toBe("old-gk");

    await store.update({ deeplKey: "new-dk", checkUpdates: false });
    const saved = storage.items.get(BROWSER_SETTINGS_KEY) ?? "";
    expect(JSON.parse(saved)).toMatchObject({ ttsRate: 2, checkUpdates: false });
    expect([...storage.items.values()].join("\n")).not.toMatch(/old-gk|new-dk/);
    expect(store.get().deeplKey).toBe("new-dk");
  });

  it("keeps an unreadable record under a dated key", async () => {
    const storage = memoryStorage({ [BROWSER_SETTINGS_KEY]: "{oops" });
    const { store, toasts } = storeWith(null, storage);
    await store.load();
    await store.update({ checkUpdates: false });
    expect(storage.items.get(`${BROWSER_SETTINGS_KEY}.bad-1700000000000`)).toBe("{oops");
    expect(JSON.parse(storage.items.get(BROWSER_SETTINGS_KEY) ?? "")).toMatchObject({ checkUpdates: false });
    expect(toasts.map((t) => t.kind)).toEqual(["warn"]);
  });
});
