// Starts the real desktop app under WebKitWebDriver, in a home of its own, and
// talks to it the way the page does.
import { spawn, spawnSync, type ChildProcess } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { processTree, removeHome } from "./processes";
import { WebDriverServer, type WebDriverSession } from "./webdriver";

export const root = resolve(import.meta.dirname, "../..");
export const binary = join(root, "build/folium");
export const closeWindowTool = join(root, "build/cmake/host/tests/close-window");
export const contextMenuTool = join(root, "build/cmake/host/tests/context-menu");

export interface RunningApp {
  session: WebDriverSession;
  home: string;
  env: NodeJS.ProcessEnv;
  pid: number;
  invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T>;
  events(): Promise<{ name: string; payload: unknown }[]>;
  // Every answer the page received for take_open_files since launch.
  takenFiles(): Promise<string[][]>;
  consoleOutput(): string;
  alive(): boolean;
  stop(): Promise<void>;
}

export function isolatedEnv(home: string): NodeJS.ProcessEnv {
  return {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, "data"),
    XDG_CACHE_HOME: join(home, "cache"),
    XDG_CONFIG_HOME: join(home, "config"),
    // The app's temporary files land where a test can see them, and go with the home.
    TMPDIR: join(home, "tmp"),
    // Xvfb has no GPU: keep WebKit on its software path.
    WEBKIT_DISABLE_DMABUF_RENDERER: "1",
    LIBGL_ALWAYS_SOFTWARE: "1",
  };
}

// A keyring on the test's own session bus, unlocked with a throwaway password, so
// secrets round-trip through a real Secret Service without touching the user's.
export async function startKeyring(home: string): Promise<ChildProcess> {
  const env = isolatedEnv(home);
  const child = spawn("gnome-keyring-daemon", ["--foreground", "--unlock", "--components=secrets"], {
    env,
    stdio: ["pipe", "ignore", "ignore"],
  });
  child.stdin?.end("folium-test\n");
  const owned = () =>
    spawnSync("gdbus", ["call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
      "--method", "org.freedesktop.DBus.NameHasOwner", "org.freedesktop.secrets"], { env, encoding: "utf8" })
      .stdout.includes("true");
  for (let i = 0; i < 100 && !owned(); i++) await new Promise((r) => setTimeout(r, 100));
  if (!owned()) throw new Error("gnome-keyring-daemon did not register on the session bus");
  return child;
}

/** This run's host: the one its own driver started, never another app on the machine. */
function hostUnder(driverPid: number | undefined): number {
  const host = driverPid === undefined ? undefined : processTree(driverPid).find((p) => p.name === "folium");
  if (!host) throw new Error("the driver started no app");
  return host.pid;
}

const INVOKE = `
  const [cmd, args, done] = arguments;
  const id = Math.floor(Math.random() * 1e9);
  const onMessage = (event) => {
    const data = event.data;
    if (event.source !== window || !data || data.foliumReply !== id) return;
    window.removeEventListener("message", onMessage);
    done(data.ok ? { ok: true, value: data.value } : { ok: false, error: data.error });
  };
  window.addEventListener("message", onMessage);
  window.postMessage({ foliumCall: id, cmd, args }, "*");
`;

/**
 * Defines \`call(cmd, args)\` in a page script: the page's own protocol, with call numbers
 * far from the page's, for scripts that time many calls inside the page.
 */
export const PAGE_CALL = `
  let nextCall = 5e8;
  const call = (cmd, args) => new Promise((resolve, reject) => {
    const id = nextCall++;
    const onMessage = (event) => {
      if (event.source !== window || !event.data || event.data.foliumReply !== id) return;
      window.removeEventListener("message", onMessage);
      event.data.ok ? resolve(event.data.value) : reject(new Error(event.data.error));
    };
    window.addEventListener("message", onMessage);
    window.postMessage({ foliumCall: id, cmd, args }, "*");
  });
`;

const RECORD_EVENTS = `
  if (!window.__testEvents) {
    window.__testEvents = [];
    window.__testTaken = [];
    window.addEventListener("message", (event) => {
      const data = event.data;
      if (event.source === window && data && typeof data.foliumEvent === "string") {
        window.__testEvents.push({ name: data.foliumEvent, payload: data.payload });
      }
      if (event.source === window && data && data.foliumReply !== undefined && data.ok && Array.isArray(data.value)
          && data.value.every((v) => typeof v === "string")) {
        window.__testTaken.push(data.value);
      }
    });
  }
`;

// Every app gets a keyring: without one, the bus would start the desktop's own on
// demand, locked, and secret calls would wait on a password prompt nobody sees.
export interface LaunchOptions {
  prepare?: (home: string) => void;
  /** Start in the home of an earlier run (its settings, recent list and autosave copy). */
  home?: string;
  /** Leave the home in place when the app stops, for a later run. */
  keepHome?: boolean;
}

/** A closed port on this machine: a LanguageTool server that never answers. */
export const CLOSED_LOCAL_SERVER = "http://127.0.0.1:9";

/**
 * The spelling checker starts on its own once text is shown; unless a test
 * chose a server, it goes to a closed local port, never to the public service.
 * Wiktionary, which the assistant asks about the word under the caret, the same way.
 */
function keepCheckerLocal(home: string): void {
  const dir = join(home, "data", "app.folium.desktop");
  const file = join(dir, "settings.json");
  mkdirSync(dir, { recursive: true });
  let settings: Record<string, unknown> = {};
  try {
    settings = JSON.parse(readFileSync(file, "utf8")) as Record<string, unknown>;
  } catch {
    // No settings yet: a fresh start.
  }
  const local = { ltServer: CLOSED_LOCAL_SERVER, wiktionaryUrl: CLOSED_LOCAL_SERVER, ...settings };
  writeFileSync(file, JSON.stringify(local));
}

export async function launchApp(args: string[] = [], options: LaunchOptions = {}): Promise<RunningApp> {
  const { prepare } = options;
  const home = options.home ?? mkdtempSync(join(tmpdir(), "folium-e2e-"));
  const env = isolatedEnv(home);
  mkdirSync(join(home, "tmp"), { recursive: true });
  prepare?.(home);
  keepCheckerLocal(home);
  const keyring = await startKeyring(home);
  const driver = await WebDriverServer.start(env);
  const session = await driver.newSession(binary, ["--automation", ...args]);
  await session.setScriptTimeout(60_000);
  await session.executeAsync(`
    const done = arguments[arguments.length - 1];
    const ready = () => location.protocol === "app:" && document.readyState === "complete"
      && document.getElementById("root") && document.getElementById("root").childElementCount > 0;
    const wait = () => ready() ? done(true) : setTimeout(wait, 50);
    wait();
  `);
  await session.execute(RECORD_EVENTS);
  const pid = hostUnder(driver.pid);

  return {
    session,
    home,
    env,
    pid,
    async invoke<T>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
      const answer = await session.executeAsync<{ ok: boolean; value?: T; error?: string }>(INVOKE, [cmd, args]);
      if (!answer.ok) throw new Error(answer.error);
      return answer.value as T;
    },
    events: () => session.execute(`return window.__testEvents || [];`),
    takenFiles: () => session.execute(`return window.__testTaken || [];`),
    consoleOutput: () => driver.output,
    alive() {
      try {
        process.kill(pid, 0);
        return true;
      } catch {
        return false;
      }
    },
    async stop() {
      const started = [...processTree(driver.pid ?? -1), ...processTree(pid), ...processTree(keyring.pid ?? -1)].map((p) => p.pid);
      await session.delete();
      driver.stop();
      try {
        process.kill(pid, "SIGKILL");
      } catch {
        // already gone
      }
      keyring.kill("SIGTERM");
      // The keyring or a WebKit helper may still write into the home while it goes.
      if (!options.keepHome) await removeHome(home, started);
    },
  };
}

// A second start of the app, as the file manager would make it.
export function secondStart(env: NodeJS.ProcessEnv, args: string[], cwd?: string): Promise<number> {
  return new Promise((resolvePromise) => {
    const child = spawn(binary, args, { env, cwd, stdio: ["ignore", "ignore", "inherit"] });
    child.on("exit", (code) => resolvePromise(code ?? -1));
  });
}

export async function waitFor<T>(probe: () => Promise<T>, ok: (v: T) => boolean, ms = 10_000): Promise<T> {
  const end = Date.now() + ms;
  let last = await probe();
  while (!ok(last) && Date.now() < end) {
    await new Promise((r) => setTimeout(r, 100));
    last = await probe();
  }
  return last;
}
