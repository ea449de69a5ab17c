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

/** Puts the caret inside `word` of the editor's text and answers the word's centre in window pixels. */
const caretInto = (a: RunningApp, word: string) =>
  a.session.execute<{ x: number; y: number } | null>(`
    const pm = document.querySelector(".ProseMirror");
    if (!pm) return null;
    const walker = document.createTreeWalker(pm, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const at = node.data.indexOf(arguments[0]);
      if (at < 0) continue;
      const range = document.createRange();
      range.setStart(node, at);
      range.setEnd(node, at + arguments[0].length);
      const box = range.getBoundingClientRect();
      pm.focus();
      getSelection().collapse(node, at + 2);
      return { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };
    }
    return null;
  `, [word]);

const assistantWord = (a: RunningApp) =>
  a.session.execute<string>(`return document.querySelector(".assistant-panel .assistant-word")?.textContent ?? "";`);

it("opens the assistant on the right-clicked word from the native menu's own entry", async () => {
  const file = join(dir, "Menu.folium");
  writeThesis(file, "Menu", "Il porto di Genova cresce ogni anno.");
  app = await launchApp([file]);
  const a = app;
  const at = await waitFor(() => caretInto(a, "Genova"), (box) => box !== null, 30_000);
  // Nothing has opened the panel yet.
  expect(await assistantWord(a)).toBe("");

  execFileSync(contextMenuTool, [String(a.pid), String(at!.x), String(at!.y), "1"]);

  expect(await waitFor(() => assistantWord(a), (text) => text !== "")).toBe("Parola: «Genova»");
  expect((await a.events()).filter((e) => e.name === "folium://editor-menu")).toEqual([
    { name: "folium://editor-menu", payload: { id: "assistant" } },
  ]);
  // The menu changed nothing in the text.
  expect(await a.session.execute<string>(`return document.querySelector(".ProseMirror").textContent;`)).toBe(
    "Il porto di Genova cresce ogni anno.",
  );
});
