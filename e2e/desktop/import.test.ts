// The import's readers inside the desktop's own web engine: the Word converter,
// and the PDF reader in its worker with the text read from its stream (the
// engine lacks some of what the reader's own helpers assume). The chunks are the
// built app's, loaded as the import loads them; the file dialog is the host's and
// stays out of the way.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, expect, it } from "vitest";
import { bodyLines, pdfWithPages, printedPage } from "../../output/import/pdfTestKit";
import { launchApp, root, type RunningApp } from "./app";

const chunk = (prefix: string) => {
  const name = readdirSync(join(root, "build/web/assets")).find((n) => n.startsWith(`${prefix}-`) && n.endsWith(".js"));
  if (!name) throw new Error(`no ${prefix} chunk in the build`);
  return `./assets/${name}`;
};

let app: RunningApp;
beforeAll(async () => {
  app = await launchApp();
});
afterAll(async () => {
  await app?.stop();
});

/** Runs `call` on the chunk's export with the file's bytes, in the app's page. */
function inPage<T>(chunkPath: string, exportName: string, bytes: Uint8Array, ...rest: unknown[]): Promise<T> {
  return app.session.executeAsync<T>(
    `const [path, name, base64, rest, done] = arguments;
     (async () => {
       try {
         const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
         const module = await import(path);
         done({ ok: true, value: await module[name](bytes, ...rest, () => "c1") });
       } catch (error) {
         done({ ok: false, error: String(error) });
       }
     })();`,
    [chunkPath, exportName, Buffer.from(bytes).toString("base64"), rest],
  );
}

it("converts a Word file in the desktop window", async () => {
  const docx = new Uint8Array(readFileSync(join(root, "testdata/import/thesis.docx")));
  const answer = await inPage<{ ok: boolean; value: { title: string; chapters: { title: string; html: string }[] } }>(chunk("docxImport"), "docxSplit", docx, "Tesi");
  expect(answer.ok).toBe(true);
  expect(answer.value.title).toBe("Mobilità dolce nelle città");
  expect(answer.value.chapters.map((c) => c.title)).toEqual(["Introduzione", "Lo stato dell'arte"]);
  expect(answer.value.chapters[0]!.html).toContain('data-text="Vedi il rapporto ISTAT 2021."');
  expect(answer.value.chapters[1]!.html).toMatch(/<img src="data:image\/png;base64,/);
});

it("reads a PDF's text in the desktop window", async () => {
  const pdf = await pdfWithPages([1, 2, 3].map((n) => printedPage(n, bodyLines([`Pagina ${n}: il testo com-`, "prende una parola spezzata."]))));
  const answer = await inPage<{ ok: boolean; error?: string; value: { chapters: { content: { content: { content: { text: string }[] }[] } }[] } }>(
    chunk("pdfThesis"),
    "pdfAsThesis",
    pdf,
    "Articolo",
  );
  expect(answer.error).toBeUndefined();
  const paragraphs = answer.value.chapters[0]!.content.content.map((block) => block.content.map((t) => t.text).join(""));
  expect(paragraphs).toEqual([1, 2, 3].map((n) => `Pagina ${n}: il testo comprende una parola spezzata.`));
  expect(app.consoleOutput()).not.toMatch(/blocked|Refused/i);
});
