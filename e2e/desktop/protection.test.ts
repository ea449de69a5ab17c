// A protected thesis in the real desktop window: protected from the settings and
// saved to its own file through the host, then opened again by starting the app
// on that file, once with the password and once with the recovery code.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, expect, it } from "vitest";
import { launchApp, waitFor, type RunningApp } from "./app";
import { writeThesis } from "./thesisFiles";

const WORDS = "Interviste riservate ai pescatori di Chioggia.";
const PASSWORD = "marea alta 1966";

const dir = mkdtempSync(join(tmpdir(), "folium-protect-"));
const file = join(dir, "Laguna.folium");
let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});
afterAll(() => rmSync(dir, { recursive: true, force: true }));

/** Page helpers: a button by its text or label, a field by its label's text, a value set the way typing sets it. */
const HELPERS = `
  const button = (name) => [...document.querySelectorAll("button, [role=tab]")].find((b) => (b.getAttribute("aria-label") || b.textContent || "").trim() === name);
  const field = (label) => [...document.querySelectorAll("label")].find((l) => l.textContent.trim().startsWith(label))?.querySelector("input");
  const fill = (input, value) => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  };
`;

const act = (a: RunningApp, body: string, args: unknown[] = []) => a.session.execute<unknown>(`${HELPERS}\n${body}`, args);
const chapterText = (a: RunningApp) => a.session.execute<string>(`return document.querySelector(".ProseMirror")?.textContent ?? "";`);

async function unlock(a: RunningApp, secret: string, recovery: boolean): Promise<string> {
  const asked = await waitFor(() => act(a, `return !!field("Password") || !!button("Ho dimenticato la password");`), (v) => v === true, 30_000);
  expect(asked).toBe(true);
  if (recovery) await act(a, `button("Ho dimenticato la password").click();`);
  await act(a, `fill(field(arguments[0]), arguments[1]);`, [recovery ? "Codice di recupero" : "Password", secret]);
  await act(a, `button("Apri").click();`);
  return waitFor(() => chapterText(a), (t) => t === WORDS, 30_000);
}

it("protects a thesis in its own file, then opens it with the password and with the recovery code", async () => {
  writeThesis(file, "Laguna", WORDS);
  app = await launchApp([file]);
  const a = app;
  expect(await waitFor(() => chapterText(a), (t) => t === WORDS, 60_000)).toBe(WORDS);

  await act(a, `button("Impostazioni della tesi").click();`);
  await waitFor(() => act(a, `return !!button("Protezione");`), (v) => v === true);
  await act(a, `button("Protezione").click();`);
  await waitFor(() => act(a, `return !!button("Proteggi con una password…");`), (v) => v === true);
  await act(a, `button("Proteggi con una password…").click();`);
  await waitFor(() => act(a, `return !!field("Ripeti la password");`), (v) => v === true);
  await act(
    a,
    `fill(field("Password"), arguments[0]); fill(field("Ripeti la password"), arguments[0]);
     [...document.querySelectorAll("label")].find((l) => l.textContent.trim().startsWith("Ho capito")).querySelector("input").click();`,
    [PASSWORD],
  );
  await act(a, `button("Proteggi la tesi").click();`);
  const code = await waitFor(() => a.session.execute<string | null>(`return document.querySelector(".recovery-code")?.textContent ?? null;`), (c) => c !== null, 30_000);
  expect(code).toMatch(/^([A-Z0-9]{5}-){6}[A-Z0-9]{2}$/);
  await act(a, `button("Fatto, l’ho salvato").click();`);

  // The file on disk is the sealed thesis, with neither the text nor a secret in the clear.
  const sealed = await waitFor(async () => readFileSync(file, "utf8"), (text) => text.includes('"encrypted"'), 30_000);
  expect(JSON.parse(sealed)).toMatchObject({ folium: "encrypted", iter: 310000 });
  for (const clear of [WORDS, PASSWORD, code!]) expect(sealed).not.toContain(clear);
  await a.stop();

  app = await launchApp([file]);
  expect(await unlock(app, PASSWORD, false)).toBe(WORDS);
  await app.stop();

  app = await launchApp([file]);
  expect(await unlock(app, code!.toLowerCase(), true)).toBe(WORDS);
});
