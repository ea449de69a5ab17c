// The paginator in a real browser engine: pages of the right size, notes on the
// page of their call, nothing past the foot of the text area, headers by the
// templates and page numbers that point where their targets are.
import { resolve } from "node:path";
import type { Browser, Page } from "playwright-core";
import { build } from "vite";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { EditorNode } from "../../core/thesisTypes";
import { chapter, h, p, text, xref } from "../../editor/testNodes";
import { documentCss } from "../../output/print/documentCss";
import { pageCss } from "../../output/print/pageCss";
import { contextFor, footnote, testThesis } from "../../output/print/printTestKit";
import { renderThesisHtml } from "../../output/print/renderThesis";
import { launchChromium } from "./browser";

const WORDS = "la mobilità dolce nelle città italiane richiede spazi sicuri per chi cammina e pedala ogni giorno".split(" ");

function paragraph(seed: number, length: number, extra: EditorNode[] = []): EditorNode {
  const words = Array.from({ length }, (_, i) => WORDS[(seed * 7 + i * 3) % WORDS.length]);
  return p(text(words.join(" ") + " "), ...extra, text(" " + words.slice(0, 8).join(" ") + "."));
}

function bigThesis() {
  let note = 0;
  const chapters = [1, 2, 3].map((c) =>
    chapter(
      `c${c}`,
      `Capitolo di prova ${c}`,
      true,
      ...Array.from({ length: 4 }, (_, s) => [
        h(2, `s${c}${s}`, `Sezione ${c}.${s + 1}`),
        ...Array.from({ length: 5 }, (_, k) =>
          paragraph(c * 100 + s * 10 + k, 60 + ((k * 37) % 90), k % 2 === 0 ? [footnote(`n${++note}`, `Nota numero ${note}: ${WORDS.join(" ")}.`)] : []),
        ),
      ]).flat(),
      p(text("Si veda "), xref("s31"), text(" e "), xref("c2"), text(".")),
      {
        type: "orderedList",
        attrs: { start: 1 },
        content: Array.from({ length: 30 }, (_, i) => ({ type: "listItem", content: [paragraph(c * 1000 + i, 20 + ((i * 13) % 50))] })),
      },
    ),
  );
  return testThesis(chapters, { title: "Tesi di prova", qrCodes: "off", university: "Università" }, { footerCenter: "{pagina}", headerRight: "{capitolo}" });
}

interface PageInfo {
  number: string;
  side: string;
  top: string[];
  bottom: string[];
  calls: string[];
  notes: string[];
  ids: string[];
  overflow: number;
  emptyShells: number;
  listNumbers: string[];
  toc: Array<[string, string]>;
  xrefPages: Array<[string, string]>;
  notesOverflow: number;
  noteText: string;
  marginDirections: string[];
}

let browser: Browser;
let page: Page;
let code: string;

beforeAll(async () => {
  const out = await build({
    configFile: false,
    logLevel: "silent",
    build: {
      write: false,
      minify: false,
      lib: { entry: resolve("output/paginate/paginator.ts"), formats: ["iife"], name: "FxPaginator", fileName: () => "paginator.js" },
    },
  });
  const outputs = (Array.isArray(out) ? out[0] : out) as { output: Array<{ code?: string }> };
  code = outputs.output[0]!.code!;
  browser = await launchChromium();
  page = await browser.newPage();
});

afterAll(async () => {
  await browser?.close();
});

async function paginateIn(html: string, css: string[]): Promise<{ pages: number; chapterPages: Record<string, number>; info: PageInfo[] }> {
  await page.setContent('<!doctype html><html><head><meta charset="utf-8"></head><body><div id="host"></div></body></html>');
  await page.addScriptTag({ content: code });
  return page.evaluate(
    async ({ html, css }) => {
      const api = (window as unknown as { FxPaginator: typeof import("../../output/paginate/paginator") }).FxPaginator;
      const host = document.getElementById("host")!;
      const result = await api.paginate({ html, sheets: [{ name: "doc", css: css[0]! }, { name: "folium-print.css", css: css[1]! }], host });
      const texts = (list: Iterable<Element>) => Array.from(list, (el) => el.textContent ?? "");
      const info = Array.from(host.querySelectorAll<HTMLElement>(".fxp-page")).map((pageEl) => {
        const area = pageEl.querySelector(".fxp-area")!.getBoundingClientRect();
        const notes = pageEl.querySelector(".fxp-notes")!;
        const notesTop = notes.childElementCount > 0 ? notes.getBoundingClientRect().top - parseFloat(getComputedStyle(notes).marginTop) : area.bottom;
        let lowest = 0;
        for (const el of Array.from(pageEl.querySelectorAll(".fxp-flow *"))) {
          const r = el.getBoundingClientRect();
          if (r.height > 0) lowest = Math.max(lowest, r.bottom);
        }
        return {
          number: pageEl.dataset.page ?? "",
          side: pageEl.dataset.side ?? "",
          top: texts(pageEl.querySelectorAll(".fxp-margin.fxp-top-left, .fxp-margin.fxp-top-center, .fxp-margin.fxp-top-right")),
          bottom: texts(pageEl.querySelectorAll(".fxp-margin.fxp-bottom-center")),
          calls: texts(pageEl.querySelectorAll(".fxp-flow .fx-fn-call")),
          notes: texts(pageEl.querySelectorAll(".fxp-notes .fx-fn-num")),
          ids: Array.from(pageEl.querySelectorAll(".fxp-flow [id]"), (el) => el.id),
          overflow: lowest - notesTop,
          emptyShells: Array.from(pageEl.querySelectorAll(".fxp-flow ul, .fxp-flow ol, .fxp-flow li")).filter((el) => el.textContent?.trim() === "").length,
          listNumbers: Array.from(pageEl.querySelectorAll(".fxp-flow .fx-chapter ol > li:not(.fxp-cont)"), (li) => li.getAttribute("value") ?? ""),
          toc: Array.from(pageEl.querySelectorAll(".fx-toc a"), (a) => [a.getAttribute("href")!, a.querySelector(".fx-toc-page")?.textContent ?? ""] as [string, string]),
          xrefPages: Array.from(pageEl.querySelectorAll(".fx-xref-page"), (s) => [s.getAttribute("data-href")!, s.textContent ?? ""] as [string, string]),
          notesOverflow: notes.childElementCount > 0 ? notes.getBoundingClientRect().bottom - area.bottom : 0,
          noteText: notes.textContent ?? "",
          marginDirections: Array.from(pageEl.querySelectorAll(".fxp-margin > span"), (span) => `${span.textContent}|${getComputedStyle(span).direction}`),
        };
      });
      return { ...result, info };
    },
    { html, css },
  );
}

describe("paginator", () => {
  it("lays a thesis out with notes at the foot of their page, headers by the templates and page numbers that point right", async () => {
    const thesis = bigThesis();
    const html = renderThesisHtml(contextFor(thesis), { tocPages: true });
    const { pages, chapterPages, info } = await paginateIn(html, [documentCss(thesis), pageCss(thesis)]);

    expect(pages).toBe(info.length);
    expect(pages).toBeGreaterThan(8);
    const pageOf = new Map<string, number>();
    info.forEach((pg, i) => pg.ids.forEach((id) => pageOf.has(id) || pageOf.set(id, i + 1)));

    for (const [i, pg] of info.entries()) {
      expect(pg.number).toBe(String(i + 1));
      expect(pg.side).toBe(i % 2 === 0 ? "right" : "left");
      // Every note sits on the page of its call, and no text runs into the notes or past the area.
      expect(pg.notes).toEqual(pg.calls);
      expect(pg.overflow).toBeLessThanOrEqual(1);
      expect(pg.emptyShells).toBe(0);
    }
    // Front matter: neither header nor footer; a chapter's first page: footer only.
    expect(info[0]!.top).toEqual([]);
    expect(info[0]!.bottom).toEqual([]);
    const first = pageOf.get("fx-c2")! - 1;
    expect(info[first]!.top).toEqual([]);
    expect(info[first]!.bottom).toEqual([String(first + 1)]);
    expect(info[first + 1]!.top).toContain("2. Capitolo di prova 2");
    expect(info[first + 1]!.top).toContain("Tesi di prova");

    // Each chapter's list keeps counting across pages, every item numbered once.
    const numbers = info.flatMap((pg) => pg.listNumbers);
    expect(numbers).toEqual([1, 2, 3].flatMap(() => Array.from({ length: 30 }, (_, i) => String(i + 1))));
    const toc = info.flatMap((pg) => pg.toc);
    expect(toc.length).toBeGreaterThan(10);
    for (const [href, number] of toc) expect([href, number]).toEqual([href, String(pageOf.get(href.slice(1)))]);
    const xrefs = info.flatMap((pg) => pg.xrefPages);
    expect(xrefs).toContainEqual(["#fx-s31", `, p. ${pageOf.get("fx-s31")}`]);
    expect(xrefs.length).toBe(3);

    expect(Object.keys(chapterPages)).toEqual(["c1", "c2", "c3"]);
    expect(chapterPages.c1! + chapterPages.c2! + chapterPages.c3!).toBe(pages - info.findIndex((pg) => pg.ids.includes("fx-c1")));
  });
});

describe("paginator, long notes", () => {
  it("continues a note longer than the room under its call on the next pages, losing none of it", async () => {
    const long = (n: number, words: number) => `Nota lunga ${n}: ` + Array.from({ length: words }, (_, i) => `${WORDS[i % WORDS.length]}${i}`).join(" ") + ` fine${n}.`;
    const notes = [long(1, 1400), long(2, 260)];
    const thesis = testThesis(
      [
        chapter(
          "c1",
          "Note lunghe",
          true,
          ...Array.from({ length: 3 }, (_, k) => paragraph(k, 90)),
          paragraph(10, 40, [footnote("n1", notes[0]!)]),
          ...Array.from({ length: 4 }, (_, k) => paragraph(20 + k, 90)),
          paragraph(30, 40, [footnote("n2", notes[1]!)]),
          ...Array.from({ length: 2 }, (_, k) => paragraph(40 + k, 90)),
        ),
      ],
      { title: "Tesi", qrCodes: "off" },
    );
    const html = renderThesisHtml(contextFor(thesis), { tocPages: false, front: false });
    const { info } = await paginateIn(html, [documentCss(thesis), pageCss(thesis)]);
    const squeeze = (t: string) => t.replace(/\s+/g, "");
    // A page's own notes follow the part of a longer note carried onto it: take each whole note out in turn.
    let allNotes = squeeze(info.map((pg) => pg.noteText).join(""));
    for (const [n, note] of [...notes.entries()].reverse()) {
      const whole = squeeze(`${n + 1}${note}`);
      expect(allNotes).toContain(whole);
      allNotes = allNotes.replace(whole, "");
    }
    for (const pg of info) {
      expect(pg.notes).toEqual(pg.calls);
      expect(pg.overflow).toBeLessThanOrEqual(1);
      expect(pg.notesOverflow).toBeLessThanOrEqual(1);
    }
    // The first note starts on its call's page and runs over at least two more.
    const callPage = info.findIndex((pg) => pg.calls.length > 0);
    expect(squeeze(info[callPage]!.noteText)).toContain("Notalunga1");
    expect(info.filter((pg) => pg.noteText.includes("mobilità")).length).toBeGreaterThanOrEqual(3);
  });
});

describe("paginator, right to left", () => {
  it("opens an Arabic thesis on a left-hand page with its notes still on the page of their call", async () => {
    const thesis = testThesis(
      [chapter("c1", "الفصل", true, ...Array.from({ length: 12 }, (_, k) => paragraph(k, 80, [footnote(`n${k}`, "حاشية")])))],
      { title: "أطروحة", qrCodes: "off", languages: { primary: "ar", secondary: [] } },
      { headerRight: "{capitolo}", footerCenter: "{pagina}" },
    );
    const html = renderThesisHtml(contextFor(thesis), { tocPages: true });
    const { info } = await paginateIn(html, [documentCss(thesis), pageCss(thesis)]);
    expect(info.map((pg) => pg.side).slice(0, 3)).toEqual(["left", "right", "left"]);
    for (const pg of info) expect(pg.notes).toEqual(pg.calls);
    // Headers in the thesis's script read right to left; a page number stays as it is.
    const margins = info.flatMap((pg) => pg.marginDirections);
    expect(margins).toContain("1. الفصل|rtl");
    expect(margins.filter((m) => /^\d+\|/.test(m)).every((m) => m.endsWith("|ltr"))).toBe(true);
  });
});
