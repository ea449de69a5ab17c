import { resolve } from "node:path";
import { chromium, type Browser, type BrowserContext, type BrowserContextOptions, type Locator, type Page } from "playwright-core";
import { afterAll, afterEach, beforeAll } from "vitest";
import { LANGUAGETOOL_BASE_URL } from "../../core/config";
import { serveBuild, type StaticServer } from "./server";

export function launchChromium(): Promise<Browser> {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
}

export interface WatchedPage {
  page: Page;
  /** Console errors, uncaught exceptions and policy violations seen so far. */
  problems: string[];
}

/** A page that records everything that would point at a broken start. */
export async function watchedPage(context: BrowserContext): Promise<WatchedPage> {
  const page = await context.newPage();
  const problems: string[] = [];
  // The spelling checker starts on its own once text is shown: it gets an empty
  // answer here instead of reaching the public service.
  await page.route(`${new URL(LANGUAGETOOL_BASE_URL).origin}/**`, (route) =>
    route.fulfill({ status: 200, contentType: "application/json", headers: { "access-control-allow-origin": "*" }, body: '{"matches":[]}' }),
  );
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`exception: ${error.message}`));
  await page.exposeFunction("__reportViolation", (text: string) => problems.push(`policy: ${text}`));
  await page.addInitScript(() => {
    document.addEventListener("securitypolicyviolation", (event) => {
      const report = (window as unknown as { __reportViolation: (text: string) => void }).__reportViolation;
      report(`${event.violatedDirective} blocked ${event.blockedURI}`);
    });
  });
  return { page, problems };
}

/** A new thesis from the welcome screen, where most walks begin; answers its chapter text, shown. */
export async function startThesis(page: Page, title: string): Promise<Locator> {
  await page.getByRole("button", { name: "Nuova tesi" }).click();
  await page.getByRole("textbox", { name: "Titolo" }).fill(title);
  await page.getByRole("button", { name: "Inizia a scrivere" }).click();
  const text = page.getByRole("textbox", { name: "Testo del capitolo" });
  await text.waitFor();
  return text;
}

/**
 * Keeps a context off the internet: requests to `appOrigin` go through, those for
 * which `forward` names a local address are answered from there (with the header
 * that lets the page read a cross-origin answer), and every other one is aborted
 * and listed in the returned array. A local server that drops the connection
 * reaches the page as a network failure.
 */
export async function offlineContext(
  context: BrowserContext,
  appOrigin: string,
  forward: (url: URL) => string | null,
): Promise<string[]> {
  const blocked: string[] = [];
  await context.route("**/*", async (route) => {
    const url = new URL(route.request().url());
    if (url.origin === appOrigin) return route.continue();
    const target = forward(url);
    if (target === null) {
      blocked.push(url.href);
      return route.abort("blockedbyclient");
    }
    let response;
    try {
      response = await route.fetch({ url: target });
    } catch {
      return route.abort("connectionreset");
    }
    await route.fulfill({ response, headers: { ...response.headers(), "access-control-allow-origin": "*" } });
  });
  return blocked;
}

export interface BuiltApp {
  /** Where the built front end is served. */
  readonly url: string;
  /** A context of its own (fresh local storage), closed after the test that made it. */
  newContext(options?: BrowserContextOptions): Promise<BrowserContext>;
}

/** Serves the built front end and starts Chromium around one test file. */
export function useBuiltApp(): BuiltApp {
  let server: StaticServer | undefined;
  let browser: Browser | undefined;
  let contexts: BrowserContext[] = [];
  beforeAll(async () => {
    server = await serveBuild(resolve(import.meta.dirname, "../../build/web"));
    browser = await launchChromium();
  });
  afterEach(async () => {
    for (const context of contexts) await context.close();
    contexts = [];
  });
  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });
  return {
    get url() {
      return server!.url;
    },
    async newContext(options) {
      const context = await browser!.newContext(options);
      contexts.push(context);
      return context;
    },
  };
}
