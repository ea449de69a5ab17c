// Writing in the chapter editor of the real desktop window with real key presses:
// a heading made by its typed shortcut, a paragraph, a chapter switch in the middle
// of a sentence, a save through the host and the file opened again.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, afterEach, expect, it } from "vitest";
import { launchApp, waitFor, type RunningApp } from "./app";

const ENTER = "\uE007";
const END = "\uE010";
const LEFT = "\uE012";
const CONTROL = "\uE009";

const dir = mkdtempSync(join(tmpdir(), "folium-editor-"));
const file = join(dir, "Scrittura.folium");

// A thesis nobody has written in yet: two empty chapters.
const emptyChapter = (id: string, title: string) => ({
  id,
  title,
  numbered: true,
  content: { type: "doc", content: [{ type: "paragraph" }] },
});
writeFileSync(
  file,
  JSON.stringify({
    format: "folium",
    version: 1,
    id: "scrittura1",
    meta: { title: "Scrittura" },
    chapters: [emptyChapter("cap1", "Primo capitolo"), emptyChapter("cap2", "Secondo capitolo")],
  }),
);

let app: RunningApp | undefined;
afterEach(async () => {
  await app?.stop();
  app = undefined;
});
afterAll(() => rmSync(dir, { recursive: true, force: true }));

interface Shown {
  title: string;
  blocks: { tag: string; text: string }[];
}

const shown = (a: RunningApp) =>
  a.session.execute<Shown>(`
    const field = document.querySelector(".chapter-title-field");
    const pm = document.querySelector(".ProseMirror");
    return {
      title: field ? field.value : "",
      blocks: pm ? [...pm.children].map((e) => ({ tag: e.tagName.toLowerCase(), text: e.textContent })) : [],
    };
  `);

const typeKeys = (a: RunningApp, text: string) => a.session.pressKeys([...text], { pauseMs: 20 });

async function openChapter(a: RunningApp, n: number, title: string): Promise<Shown> {
  await a.session.click(await a.session.findElement(`.chapter-rows > li:nth-child(${n}) .chapter-open`));
  return waitFor(() => shown(a), (s) => s.title === title);
}

/** Puts the cursor at the end of the text, as the writer does: a click in it, then Ctrl+End. */
async function intoText(a: RunningApp): Promise<void> {
  await a.session.click(await a.session.findElement(".ProseMirror"));
  await a.session.pressKeys([END], { modifiers: [CONTROL] });
}

interface StoredNode {
  type: string;
  attrs?: Record<string, unknown>;
  content?: StoredNode[];
  text?: string;
}

const textOf = (node: StoredNode): string => node.text ?? (node.content ?? []).map(textOf).join("");

it("keeps a typed heading and paragraph across a chapter switch mid-sentence, saves them and opens them again", async () => {
  app = await launchApp([file]);
  expect((await waitFor(() => shown(app!), (s) => s.title === "Primo capitolo", 30_000)).title).toBe("Primo capitolo");

  await intoText(app);
  await typeKeys(app, "## Metodo");
  await app.session.pressKeys([ENTER]);
  await typeKeys(app, "Prima parte del testo");
  // Straight to the other chapter, well inside the pause after which the editor hands its text over.
  expect((await openChapter(app, 2, "Secondo capitolo")).blocks).toEqual([{ tag: "p", text: "" }]);
  await intoText(app);
  await typeKeys(app, "Altro capitolo.");

  const back = await openChapter(app, 1, "Primo capitolo");
  expect(back.blocks.slice(0, 2)).toEqual([
    { tag: "h2", text: "Metodo" },
    { tag: "p", text: "Prima parte del testo" },
  ]);
  // The editor keeps an empty paragraph after the last one typed: one step left is the sentence's end.
  await intoText(app);
  await app.session.pressKeys([LEFT]);
  await typeKeys(app, " e la fine.");
  // Ctrl+S at once: the save itself must take the text still waiting in the editor.
  await app.session.pressKeys(["s"], { modifiers: [CONTROL] });
  const toast = () => app!.session.execute<string>(`return [...document.querySelectorAll(".toast")].map((e) => e.textContent).join("|");`);
  expect(await waitFor(toast, (t) => t.includes("Tesi salvata"))).toContain("Tesi salvata");

  const saved = JSON.parse(readFileSync(file, "utf8")) as { chapters: { title: string; content: StoredNode }[] };
  const [first, second] = saved.chapters;
  const blocks = first!.content.content ?? [];
  expect(blocks[0]).toMatchObject({ type: "heading", attrs: { level: 2 } });
  expect(blocks.map((b) => [b.type, textOf(b)]).slice(0, 2)).toEqual([
    ["heading", "Metodo"],
    ["paragraph", "Prima parte del testo e la fine."],
  ]);
  expect(textOf(second!.content)).toBe("Altro capitolo.");
  await app.stop();

  // A fresh app shows the saved file's words in the editor.
  app = await launchApp([file]);
  const reopened = await waitFor(() => shown(app!), (s) => s.title === "Primo capitolo" && s.blocks.length > 1, 30_000);
  expect(reopened.blocks.slice(0, 2)).toEqual([
    { tag: "h2", text: "Metodo" },
    { tag: "p", text: "Prima parte del testo e la fine." },
  ]);
});
