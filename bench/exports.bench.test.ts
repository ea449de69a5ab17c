// Figures for the written exports of a 300-page thesis with 1,000 footnotes,
// 600 citations and 40 photographs: each format from the rendition to the
// finished text or archive, as the export dialog runs it. Printed, never asserted.
import { it } from "vitest";
import { buildNotesIndex } from "../citations/styles";
import { buildOutline } from "../editor/outline";
import type { Exporter, ExportInput } from "../output/export/fileFormats";
import { exportEpub } from "../output/epub/exportEpub";
import { exportOdt } from "../output/odt/exportOdt";
import { renditionLang } from "../output/print/renderContext";
import { exportMarkdown } from "../output/text/exportMarkdown";
import { exportText } from "../output/text/exportText";
import { exportWebPage } from "../output/web/exportWebPage";
import { generateBigThesis } from "../testdata/generate-thesis";
import { note, report, summarize, timeRuns } from "./report";

const thesis = generateBigThesis(1);
const lang = renditionLang(thesis);
const input: ExportInput = { thesis, outline: buildOutline(thesis.chapters, lang), notes: buildNotesIndex(thesis), lang };


const FORMATS: Array<[string, Exporter]> = [
  ["odt", exportOdt],
  ["epub", exportEpub],
  ["html", exportWebPage],
  ["md", exportMarkdown],
  ["txt", exportText],
];

it.each(FORMATS)("export to %s", async (name, write) => {
  const out = await write(input);
  note(`exports: ${name} output ${(out.length / 1e6).toFixed(1)} MB`);
  await timeRuns(1, () => write(input));
  report(`exports: ${name}, whole thesis`, summarize(await timeRuns(10, () => write(input))), "ms");
});
