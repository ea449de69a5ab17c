import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { serializeThesis } from "../../core/thesisFile";
import { generateBigThesis, type ThesisSize } from "../../testdata/generate-thesis";
import { useBuiltApp, watchedPage } from "./browser";

const app = useBuiltApp();

// A long fourth chapter with many notes, small enough to generate quickly.
const SIZE: ThesisSize = {
  chapters: 5,
  words: 16_000,
  longChapterWords: 10_000,
  shortChapterWords: 800,
  footnotes: 160,
  citations: 12,
  sources: 10,
  images: 0,
  imageKiB: [1, 1],
  bookmarks: 4,
  crossReferences: 4,
};

async function openThesis(page: Page): Promise<void> {
  const chooser = page.waitForEvent("filechooser");
  await page.goto(app.url);
  await page.getByRole("button", { name: "Apri una tesi" }).click();
  const thesis = generateBigThesis(3, SIZE);
  await (await chooser).setFiles({ name: "lunga.folium", mimeType: "application/json", buffer: Buffer.from(serializeThesis(thesis)) });
  await page.getByRole("textbox", { name: "Testo del capitolo" }).waitFor();
}

interface Settled {
  skippedAtFirst: boolean;
  /** Where a block in the middle sat under the top of the view, before and after the rest was laid out. */
  before: number;
  after: number;
  stillSkipped: number;
  fields: number;
  overflowing: number;
  tallest: number;
}

describe("showing a long chapter", () => {
  it("lays the far blocks and notes out after the first paint, keeping the block the writer scrolled to in place", async () => {
    const { page, problems } = await watchedPage(await app.newContext({ locale: "it-IT", viewport: { width: 1280, height: 800 } }));
    await openThesis(page);
    const settled = await page.evaluate(async (): Promise<Settled> => {
      const scroller = document.querySelector<HTMLElement>(".page-scroll")!;
      // WebKit keeps no scroll anchor of its own; Chromium would hide a jump.
      scroller.style.overflowAnchor = "none";
      document.querySelectorAll<HTMLElement>(".chapter-rows > li .chapter-open")[3]!.click();
      const text = document.querySelector<HTMLElement>(".chapter-text")!;
      const skippedAtFirst = text.hasAttribute("data-laid-out");
      // The writer goes straight to the middle of the chapter, past blocks not laid out yet.
      const target = text.children[Math.floor(text.children.length * 0.7)] as HTMLElement;
      scroller.scrollTop += target.getBoundingClientRect().top - scroller.getBoundingClientRect().top;
      const before = target.getBoundingClientRect().top;
      const settling = () => document.querySelector("[data-laid-out]") !== null;
      await new Promise<void>((done) => {
        const check = () => (settling() ? requestAnimationFrame(check) : done());
        requestAnimationFrame(check);
      });
      const skipped = [...text.children, ...document.querySelectorAll(".notes-area li")].filter(
        (row) => getComputedStyle(row).contentVisibility === "auto",
      );
      const fields = [...document.querySelectorAll<HTMLTextAreaElement>(".notes-area textarea.note-text")];
      return {
        skippedAtFirst,
        before,
        after: target.getBoundingClientRect().top,
        stillSkipped: skipped.length,
        fields: fields.length,
        overflowing: fields.filter((field) => field.scrollHeight > field.clientHeight + 1).length,
        tallest: Math.max(...fields.map((field) => field.clientHeight / parseFloat(getComputedStyle(field).lineHeight))),
      };
    });
    expect(settled.skippedAtFirst).toBe(true);
    expect(Math.abs(settled.after - settled.before)).toBeLessThan(2);
    expect(settled.stillSkipped).toBe(0);
    // Every note field fits its text once its row is laid out, long notes on several lines.
    expect(settled.fields).toBeGreaterThan(40);
    expect(settled.overflowing).toBe(0);
    expect(settled.tallest).toBeGreaterThan(1.5);
    expect(problems).toEqual([]);
  });
});
