// A small W3C WebDriver client: enough to drive the real desktop app through
// WebKitWebDriver without pulling in a browser-automation framework.
import { spawn, type ChildProcess } from "node:child_process";
import { createServer } from "node:net";

export async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      const port = typeof address === "object" && address ? address.port : 0;
      server.close(() => resolve(port));
    });
  });
}

export class WebDriverSession {
  constructor(
    private readonly base: string,
    readonly id: string,
  ) {}

  private async request(method: string, path: string, body?: unknown): Promise<unknown> {
    const response = await fetch(`${this.base}/session/${this.id}${path}`, {
      method,
      headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = (await response.json()) as { value: unknown };
    if (!response.ok) {
      const value = json.value as { error?: string; message?: string };
      throw new Error(`webdriver ${path}: ${value?.error ?? response.status} ${value?.message ?? ""}`);
    }
    return json.value;
  }

  // Runs `body` in the page; `body` ends by calling arguments[arguments.length - 1](result).
  executeAsync<T>(body: string, args: unknown[] = []): Promise<T> {
    return this.request("POST", "/execute/async", { script: body, args }) as Promise<T>;
  }

  execute<T>(body: string, args: unknown[] = []): Promise<T> {
    return this.request("POST", "/execute/sync", { script: body, args }) as Promise<T>;
  }

  async setScriptTimeout(ms: number): Promise<void> {
    await this.request("POST", "/timeouts", { script: ms });
  }

  async switchToFrame(id: number | null | Record<string, string>): Promise<void> {
    await this.request("POST", "/frame", { id });
  }

  async findElement(css: string): Promise<Record<string, string>> {
    return (await this.request("POST", "/element", { using: "css selector", value: css })) as Record<string, string>;
  }

  async click(element: Record<string, string>): Promise<void> {
    const id = Object.values(element)[0];
    await this.request("POST", `/element/${id}/click`, {});
  }

  async type(element: Record<string, string>, text: string): Promise<void> {
    const id = Object.values(element)[0];
    await this.request("POST", `/element/${id}/value`, { text });
  }

  /**
   * Real key presses through the driver's input sources, as the platform would deliver
   * them: each character is a key down and up, `pauseMs` apart, on whatever has focus.
   * `modifiers` are held for the whole sequence (e.g. "\uE009" Control).
   */
  async pressKeys(keys: string[], options: { pauseMs?: number; modifiers?: string[] } = {}): Promise<void> {
    const { pauseMs = 0, modifiers = [] } = options;
    const actions: Record<string, unknown>[] = modifiers.map((value) => ({ type: "keyDown", value }));
    for (const value of keys) {
      actions.push({ type: "keyDown", value }, { type: "keyUp", value });
      if (pauseMs > 0) actions.push({ type: "pause", duration: pauseMs });
    }
    for (const value of [...modifiers].reverse()) actions.push({ type: "keyUp", value });
    await this.request("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
  }

  async releaseActions(): Promise<void> {
    await this.request("DELETE", "/actions");
  }

  async screenshot(): Promise<Buffer> {
    return Buffer.from((await this.request("GET", "/screenshot")) as string, "base64");
  }

  async delete(): Promise<void> {
    await fetch(`${this.base}/session/${this.id}`, { method: "DELETE" }).catch(() => undefined);
  }
}

export class WebDriverServer {
  // What the app writes to its standard output (its page's console under automation).
  output = "";

  private constructor(
    private readonly process: ChildProcess,
    readonly base: string,
  ) {
    const collect = (chunk: Buffer) => {
      this.output += chunk.toString();
    };
    process.stdout?.on("data", collect);
    process.stderr?.on("data", collect);
  }

  static async start(env: NodeJS.ProcessEnv): Promise<WebDriverServer> {
    const port = await freePort();
    const child = spawn("WebKitWebDriver", [`--port=${port}`], { env, stdio: ["ignore", "pipe", "pipe"] });
    const base = `http://127.0.0.1:${port}`;
    for (let i = 0; i < 100; i++) {
      const up = await fetch(`${base}/status`).then(
        (r) => r.ok,
        () => false,
      );
      if (up) return new WebDriverServer(child, base);
      await new Promise((r) => setTimeout(r, 100));
    }
    child.kill("SIGKILL");
    throw new Error("WebKitWebDriver did not start");
  }

  async newSession(binary: string, args: string[]): Promise<WebDriverSession> {
    const response = await fetch(`${this.base}/session`, {
      method: "POST",
      headers: { "content-type": "application/json" },
      body: JSON.stringify({
        capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args } } },
      }),
    });
    const json = (await response.json()) as { value: { sessionId?: string; message?: string } };
    if (!response.ok || !json.value.sessionId) throw new Error(`new session: ${json.value.message ?? response.status}`);
    return new WebDriverSession(this.base, json.value.sessionId);
  }

  /** The driver's process: the app it starts runs under it. */
  get pid(): number | undefined {
    return this.process.pid;
  }

  stop(): void {
    this.process.kill("SIGKILL");
  }
}
