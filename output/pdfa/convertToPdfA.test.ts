// Checked with the programs people use on PDFs (qpdf, poppler) as well as by
// reading the objects back.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { PDFArray, PDFDict, PDFDocument, PDFName, PDFNumber, PDFRawStream, PDFString, decodePDFRawStream } from "pdf-lib";
import { convertToPdfA, xmlEscape } from "./convertToPdfA";
import { looksLikePdf } from "./looksLikePdf";

const dir = mkdtempSync(join(tmpdir(), "folium-pdfa-"));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

/** A printed PDF with everything an archive refuses. */
async function printedPdf(): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const page = doc.addPage([595.28, 841.89]);
  const ctx = doc.context;
  const js = ctx.obj({ S: "JavaScript", JS: PDFString.of("app.alert(1)") });
  doc.catalog.set(PDFName.of("OpenAction"), js);
  doc.catalog.set(PDFName.of("AA"), ctx.obj({ WC: js }));
  doc.catalog.set(PDFName.of("AcroForm"), ctx.obj({ Fields: [] }));
  const file = ctx.register(ctx.obj({ Type: "Filespec", F: PDFString.of("x.txt") }));
  doc.catalog.set(
    PDFName.of("Names"),
    ctx.obj({ JavaScript: ctx.obj({ Names: [PDFString.of("a"), js] }), EmbeddedFiles: ctx.obj({ Names: [PDFString.of("x.txt"), file] }) }),
  );
  page.node.set(PDFName.of("AA"), ctx.obj({ O: js }));
  page.node.set(PDFName.of("Group"), ctx.obj({ S: "Transparency" }));
  const link = (action: { [name: string]: PDFName | PDFString | string }) =>
    ctx.register(ctx.obj({ Type: "Annot", Subtype: "Link", Rect: [0, 0, 10, 10], F: 0, A: ctx.obj(action), AA: ctx.obj({ E: js }) }));
  page.node.set(
    PDFName.of("Annots"),
    ctx.obj([link({ S: "URI", URI: PDFString.of("https://example.org/") }), link({ S: "JavaScript", JS: PDFString.of("x") }), link({ S: "GoTo", D: PDFString.of("c1") })]),
  );
  return doc.save();
}

const run = (cmd: string, args: string[]) => execFileSync(cmd, args, { encoding: "utf8" });

describe("convertToPdfA", async () => {
  const uuid = "0123456789abcdef0123456789abcdef";
  const out = await convertToPdfA(await printedPdf(), {
    title: `A & B <c> "d" 'e'`,
    author: "Anna Neri",
    subjectParts: ["Tesi di laurea magistrale", "", "Università di Test"],
    lang: "it",
    now: () => Date.UTC(2026, 5, 1, 10, 20, 30, 999),
    uuid: () => uuid,
  });
  const file = join(dir, "out.pdf");
  writeFileSync(file, out);
  const back = await PDFDocument.load(out, { updateMetadata: false });

  it("is sound for qpdf and has no object streams", () => {
    expect(run("qpdf", ["--check", file])).toContain("No syntax or stream encoding errors found");
    expect(Buffer.from(out).toString("latin1")).not.toContain("/ObjStm");
  });

  it("carries the metadata in the document information and in an XMP packet read back by poppler", () => {
    const info = run("pdfinfo", [file]);
    expect(info).toMatch(/Title:\s+A & B <c> "d" 'e'/);
    expect(info).toMatch(/Author:\s+Anna Neri/);
    expect(info).toMatch(/Subject:\s+Tesi di laurea magistrale · Università di Test/);
    expect(info).toMatch(/Creator:\s+Folium 0\.12\.1/);
    expect(info).toMatch(/Producer:\s+Folium PDF\/A \(pdf-lib\)/);
    const xmp = run("pdfinfo", ["-meta", file]);
    const doc = new DOMParser().parseFromString(xmp.slice(xmp.indexOf("<x:xmpmeta")), "application/xml");
    const text = (tag: string) => doc.getElementsByTagName(tag)[0]?.textContent;
    expect(doc.getElementsByTagName("parsererror")).toHaveLength(0);
    expect(text("pdfaid:part")).toBe("2");
    expect(text("pdfaid:conformance")).toBe("B");
    expect(text("dc:title")).toBe(`A & B <c> "d" 'e'`);
    expect(text("dc:creator")).toBe("Anna Neri");
    expect(text("dc:description")).toBe("Tesi di laurea magistrale · Università di Test");
    expect(text("dc:language")).toBe("it");
    expect(text("xmp:CreateDate")).toBe("2026-06-01T10:20:30Z");
    expect(text("xmp:MetadataDate")).toBe("2026-06-01T10:20:30Z");
    expect(text("xmpMM:DocumentID")).toBe("uuid:01234567-89ab-cdef-0123-456789abcdef");
    expect(xmp).toMatch(/^<\?xpacket begin="\uFEFF" id="W5M0MpCehiHzreSzNTczkc9d"\?>/);
    const stream = back.catalog.lookup(PDFName.of("Metadata")) as PDFRawStream;
    expect(stream.dict.get(PDFName.of("Filter"))).toBeUndefined();
    expect(back.catalog.get(PDFName.of("Lang"))?.toString()).toBe("(it)");
  });

  it("declares the sRGB output intent with its profile", () => {
    const intents = back.catalog.lookup(PDFName.of("OutputIntents"), PDFArray);
    expect(intents.size()).toBe(1);
    const intent = intents.lookup(0, PDFDict);
    expect(intent.get(PDFName.of("S"))?.toString()).toBe("/GTS_PDFA1");
    expect(intent.lookup(PDFName.of("OutputConditionIdentifier"), PDFString).decodeText()).toBe("sRGB IEC61966-2.1");
    const profile = intent.lookup(PDFName.of("DestOutputProfile")) as PDFRawStream;
    expect(profile.dict.get(PDFName.of("N"))?.toString()).toBe("3");
    const icc = decodePDFRawStream(profile).decode();
    expect(Buffer.from(icc.subarray(36, 40)).toString("latin1")).toBe("acsp");
  });

  it("leaves no scripts, automatic actions, forms or embedded files, and prints every annotation", () => {
    for (const key of ["AA", "OpenAction", "AcroForm"]) expect(back.catalog.get(PDFName.of(key))).toBeUndefined();
    const names = back.catalog.lookup(PDFName.of("Names"), PDFDict);
    expect(names.get(PDFName.of("JavaScript"))).toBeUndefined();
    expect(names.get(PDFName.of("EmbeddedFiles"))).toBeUndefined();
    const page = back.getPage(0).node;
    expect(page.get(PDFName.of("AA"))).toBeUndefined();
    expect(page.lookup(PDFName.of("Group"), PDFDict).get(PDFName.of("CS"))?.toString()).toBe("/DeviceRGB");
    const annots = page.lookup(PDFName.of("Annots"), PDFArray);
    const kinds = [0, 1, 2].map((i) => {
      const annot = annots.lookup(i, PDFDict);
      expect(annot.lookup(PDFName.of("F"), PDFNumber).asNumber()).toBe(4);
      expect(annot.get(PDFName.of("AA"))).toBeUndefined();
      return annot.lookupMaybe(PDFName.of("A"), PDFDict)?.get(PDFName.of("S"))?.toString() ?? null;
    });
    expect(kinds).toEqual(["/URI", null, "/GoTo"]);
    expect(Buffer.from(out).toString("latin1")).not.toMatch(/\/JavaScript|\/JS\b/);
  });

  it("sets the trailer id to the document id", () => {
    const trailer = run("qpdf", ["--show-object=trailer", file]);
    expect(trailer).toContain(`/ID [ <${uuid}> <${uuid}> ]`);
  });
});

describe("choosing a PDF", () => {
  it.each([
    ["%PDF-1.7\n", true],
    ["\n\r%PDF-1.4", true],
    ["PK\u0003\u0004", false],
    ["xxxxxxx%PDF-", false],
  ])("%j is a PDF: %s", (head, ok) => {
    expect(looksLikePdf(new TextEncoder().encode(head))).toBe(ok);
  });

  it("escapes the five XML characters", () => {
    expect(xmlEscape(`<a href="x">'&'</a>`)).toBe("&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;");
  });
});
