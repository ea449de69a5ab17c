// Figures for laying out the 300-page thesis in the real desktop window: the
// whole preview, the first pages on screen, the preview again after one chapter
// changed, and the web process's memory at the end. The paginator is loaded
// into the app's page and given the thesis as the print rendition writes it;
// every time is taken inside the page. Printed, never asserted.
import { resolve } from "node:path";
import { afterAll, beforeAll, it } from "vitest";
import { build } from "vite";
import { launchApp, type RunningApp } from "../e2e/desktop/app";
import { appMemory, removeHome, startedAppProcesses, startedHostPid, waitForExit } from "../e2e/desktop/processes";
import { buildNotesIndex } from "../citations/styles";
import { buildOutline } from "../editor/outline";
import { documentCss } from "../output/print/documentCss";
import { pageCss } from "../output/print/pageCss";
import { makeRenderContext, renditionLang } from "../output/print/renderContext";
import { renderThesisHtml } from "../output/print/renderThesis";
import { convertToPdfA } from "../output/pdfa/convertToPdfA";
import { BIG_THESIS, generateBigThesis } from "../testdata/generate-thesis";
import { note, report, reportRatio, summarize, type Summary } from "./report";
import { libreOfficeAgainstEstimate } from "./libreOfficeLayout";

const SAMPLES = 3;

const thesis = generateBigThesis(1);
let app: RunningApp | undefined;
/** The whole preview's layout time, for the comparison with LibreOffice in the same run. */
let previewWhole: Summary | undefined;

async function paginatorBundle(): Promise<string> {
  const out = await build({
    configFile: false,
    logLevel: "silent",
    build: {
      write: false,
      minify: true,
      lib: { entry: resolve(import.meta.dirname, "../output/paginate/paginator.ts"), formats: ["iife"], name: "FxPaginator", fileName: () => "paginator.js" },
    },
  });
  const outputs = (Array.isArray(out) ? out[0] : out) as { output: Array<{ code?: string }> };
  return `${outputs.output[0]!.code!}\nwindow.FxPaginator = FxPaginator;`;
}

beforeAll(async () => {
  app = await launchApp([], { keepHome: true });
});

afterAll(async () => {
  if (!app) return;
  const pids = startedAppProcesses();
  await app.stop();
  await waitForExit(pids);
  await removeHome(app.home, []);
});

// One run in the page: the whole preview, then the same thesis with one chapter changed.
const RUN = `
const done = arguments[arguments.length - 1];
(async () => {
  const api = window.FxPaginator;
  document.getElementById("fx-bench-preview")?.remove();
  // The preview's own elements and classes, so that only these pages print.
  const preview = document.createElement("div");
  preview.id = "fx-bench-preview";
  preview.className = "fx-preview";
  const host = document.createElement("div");
  host.className = "fx-preview-pages";
  preview.append(host);
  document.body.classList.add("fx-previewing");
  document.body.append(preview);
  const sheets = [{ name: "document.css", css: window.__fxCss[0] }, { name: "folium-print.css", css: window.__fxCss[1] }];
  if (arguments[0]) api.clearLayoutCache();
  let t0 = performance.now();
  let first = -1;
  const onProgress = (d, n, pages) => { if (first < 0 && pages > 0) first = performance.now() - t0; };
  const whole = await api.paginate({ html: window.__fxHtml, sheets, host, onProgress });
  const wholeMs = performance.now() - t0;
  t0 = performance.now();
  const again = await api.paginate({ html: window.__fxEdited, sheets, host });
  const againMs = performance.now() - t0;
  return { pages: whole.pages, againPages: again.pages, wholeMs, firstMs: first, againMs };
})().then(done, (e) => done({ error: String(e && e.stack || e) }));
`;

interface Run {
  pages: number;
  againPages: number;
  wholeMs: number;
  firstMs: number;
  againMs: number;
  error?: string;
}

it("lays out the 300-page thesis in the desktop window", async () => {
  const lang = renditionLang(thesis);
  const ctx = makeRenderContext({ thesis, outline: buildOutline(thesis.chapters, lang), notes: buildNotesIndex(thesis), mode: "print" });
  const t0 = performance.now();
  const html = renderThesisHtml(ctx, { tocPages: true });
  const buildMs = performance.now() - t0;
  // One chapter edited: a word of the long chapter's first paragraph changes.
  const long = thesis.chapters[3]!;
  const at = html.indexOf(`data-chapter-id="${long.id}"`);
  const para = html.indexOf("<p>", at) + 3;
  const edited = html.slice(0, para) + "Ecco: " + html.slice(para);
  const session = app!.session;
  await session.setScriptTimeout(600_000);
  await session.execute(await paginatorBundle());
  await session.execute("window.__fxHtml = arguments[0]; window.__fxEdited = arguments[1]; window.__fxCss = arguments[2]; return true;", [
    html,
    edited,
    [documentCss(thesis), pageCss(thesis)],
  ]);
  const runs: Run[] = [];
  for (let i = 0; i < SAMPLES; i++) {
    const run = await session.executeAsync<Run>(RUN, [true]);
    if (run.error) throw new Error(run.error);
    runs.push(run);
  }
  note(`thesis: ${BIG_THESIS.words.toLocaleString("en")} words, ${BIG_THESIS.footnotes} footnotes, ${BIG_THESIS.images} images; ${runs[0]!.pages} pages laid out (${runs[0]!.againPages} after the edit); HTML ${(html.length / 1e6).toFixed(1)} MB built in ${buildMs.toFixed(0)} ms`);
  previewWhole = summarize(runs.map((r) => r.wholeMs));
  report("print preview, whole thesis laid out", previewWhole, "ms");
  report("print preview, first pages on screen", summarize(runs.map((r) => r.firstMs)), "ms");
  report("print preview again after editing one chapter", summarize(runs.map((r) => r.againMs)), "ms");
  // The last layout stays on screen: print it to PDF and make the PDF/A of it.
  const printMs: number[] = [];
  const convertMs: number[] = [];
  let pdfBytes = 0;
  for (let i = 0; i < SAMPLES; i++) {
    let t = performance.now();
    const base64 = await app!.invoke<string>("print_to_pdf", { widthPt: 595.28, heightPt: 841.89 });
    printMs.push(performance.now() - t);
    const pdf = new Uint8Array(Buffer.from(base64, "base64"));
    pdfBytes = pdf.length;
    t = performance.now();
    await convertToPdfA(pdf, { title: thesis.meta.title, author: thesis.meta.author, subjectParts: [thesis.meta.thesisType], lang: "it" });
    convertMs.push(performance.now() - t);
  }
  note(`PDF of the whole preview: ${(pdfBytes / 1e6).toFixed(1)} MB`);
  report("print_to_pdf of the whole preview (asked from the test, channel included)", summarize(printMs), "ms");
  report("convertToPdfA of that PDF (in Node, the same code the page runs)", summarize(convertMs), "ms");
  const memory = appMemory(startedHostPid());
  note(`memory at the end: web process ${memory.webMb.toFixed(1)} MB, host + web + network ${memory.totalMb.toFixed(1)} MB (PSS)`);
});

it("LibreOffice lays out the Word export of the same thesis: its time beside the preview's, its pages beside the estimate's", async () => {
  const result = await libreOfficeAgainstEstimate(thesis);
  if (!result) {
    note("LibreOffice (soffice) is not installed: skipped");
    return;
  }
  report("LibreOffice: Word export of the 300-page thesis → PDF (soffice --headless, start-up included)", result.convert, "ms");
  if (previewWhole) reportRatio("whole layout, Folium's preview against LibreOffice (lower is faster)", previewWhole, result.convert, "ms");
  note(
    `Word page estimate against LibreOffice's layout: ${result.same} of ${result.compared} headings on the same page, ${result.withinOne} within one page, ` +
      `largest difference ${result.maxOff} pages; ${result.estimatedPages} pages estimated, ${result.libreOfficePages} laid out by LibreOffice`,
  );
});
