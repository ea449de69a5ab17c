// The editor's context menu in the real desktop window: a real right click on a
// word opens WebKit's own menu, the last entry is the app's "Sinonimi e
// suggerimenti", and choosing it with the keyboard opens the assistant on that word.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, expect, it } from "vitest";
import { contextMenuTool, launchApp, waitFor, type RunningApp } from "./app";
import { writeThesis } from "./thesisFiles";

const dir = mkdtempSync(join(tmpdir(), "folium-menu-"));
let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});
afterAll(() => rmSync(dir, { recursive: true, force: true }));

/** Puts the caret inside `word` of the editor's text; false while the text is not shown yet. */
const caretInto = (a: RunningApp, word: string) =>
  a.session.execute<boolean>(`
    const pm = document.querySelector(".ProseMirror");
    const node = pm && [...pm.querySelectorAll("p")].map((p) => p.firstChild).find((n) => n && n.data && n.data.includes(arguments[0]));
    if (!node) return false;
    pm.focus();
    getSelection().collapse(node, node.data.indexOf(arguments[0]) + 2);
    return true;
  `, [word]);

/** The centre of `word` in window pixels, once the page has drawn what focusing the text brought up. */
const centreOf = (a: RunningApp, word: string) =>
  a.session.executeAsync<{ x: number; y: number }>(`
    const [word, done] = arguments;
    requestAnimationFrame(() => requestAnimationFrame(() => {
      const node = [...document.querySelectorAll(".ProseMirror p")].map((p) => p.firstChild).find((n) => n.data.includes(word));
      const range = document.createRange();
      range.setStart(node, node.data.indexOf(word));
      range.setEnd(node, node.data.indexOf(word) + word.length);
      const box = range.getBoundingClientRect();
      done({ x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) });
    }));
  `, [word]);

const assistantWord = (a: RunningApp) =>
  a.session.execute<string>(`return document.querySelector(".assistant-panel .assistant-word h3")?.textContent ?? "";`);

it("opens the assistant on the right-clicked word from the native menu's own entry", async () => {
  const file = join(dir, "Menu.folium");
  writeThesis(file, "Menu", "Il porto di Genova cresce ogni anno.");
  app = await launchApp([file]);
  const a = app;
  // WebKit's menu leaves the caret where it was, in "porto": the entry is about the word clicked.
  expect(await waitFor(() => caretInto(a, "porto"), (done) => done, 30_000)).toBe(true);
  const at = await centreOf(a, "Genova");
  // Nothing has opened the panel yet.
  expect(await assistantWord(a)).toBe("");

  execFileSync(contextMenuTool, [String(a.pid), String(at.x), String(at.y), "1"]);

  expect(await waitFor(() => assistantWord(a), (text) => text !== "")).toBe("Parola: «Genova»");
  expect((await a.events()).filter((e) => e.name === "folium://editor-menu")).toEqual([
    { name: "folium://editor-menu", payload: { id: "assistant" } },
  ]);
  // The menu changed nothing in the text.
  expect(await a.session.execute<string>(`return document.querySelector(".ProseMirror").textContent;`)).toBe(
    "Il porto di Genova cresce ogni anno.",
  );
});
