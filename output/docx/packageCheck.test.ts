// @vitest-environment jsdom
// The package as a word processor checks it before it shows anything: every part
// well-formed XML, every internal relationship pointing at a part that exists,
// and a content type for every part. A miss here is what makes Word offer to
// repair a file.
import { unzipSync, strFromU8 } from "fflate";
import { describe, expect, it } from "vitest";
import { exportInput, sampleThesis } from "./docxTestKit";
import { exportDocx } from "./exportDocx";

const XML_PART = /\.(xml|rels)$/;

function problems(bytes: Uint8Array): string[] {
  const files = unzipSync(bytes);
  const names = Object.keys(files);
  const out: string[] = [];
  const parse = (name: string) => {
    const doc = new DOMParser().parseFromString(strFromU8(files[name]!), "application/xml");
    if (doc.getElementsByTagName("parsererror").length > 0) out.push(`${name}: not well-formed`);
    return doc;
  };
  for (const name of names.filter((n) => XML_PART.test(n))) parse(name);

  const types = parse("[Content_Types].xml");
  const defaults = new Set(Array.from(types.getElementsByTagName("Default"), (d) => d.getAttribute("Extension")!.toLowerCase()));
  const overrides = new Set(Array.from(types.getElementsByTagName("Override"), (o) => o.getAttribute("PartName")!));
  for (const name of names) {
    const extension = name.split(".").pop()!.toLowerCase();
    if (name !== "[Content_Types].xml" && !overrides.has(`/${name}`) && !defaults.has(extension)) out.push(`${name}: no content type`);
  }
  for (const part of overrides) if (!names.includes(part.slice(1))) out.push(`${part}: typed but missing`);

  for (const rels of names.filter((n) => n.endsWith(".rels"))) {
    // "word/_rels/document.xml.rels" speaks for "word/document.xml": targets are relative to "word/".
    const base = rels.replace(/_rels\/[^/]+$/, "");
    for (const rel of Array.from(parse(rels).getElementsByTagName("Relationship"))) {
      if (rel.getAttribute("TargetMode") === "External") continue;
      const target = rel.getAttribute("Target")!;
      const resolved = new URL(target, `http://package/${base}`).pathname.slice(1);
      if (!names.includes(decodeURIComponent(resolved))) out.push(`${rels}: ${rel.getAttribute("Id")} → ${target} is missing`);
    }
  }
  return out;
}

describe("the written package", () => {
  it.each([
    ["a thesis with pictures, notes, links, QR codes and every closing part", sampleThesis({ qrCodes: "footer" })],
    ["the same with the QR codes in an appendix and facing pages", sampleThesis({ qrCodes: "appendix" }, { mirrored: true })],
  ])("is whole for %s", async (_name, thesis) => {
    const bytes = await exportDocx(exportInput(thesis), { rasterise: async () => null });
    expect(problems(bytes)).toEqual([]);
    expect(Object.keys(unzipSync(bytes))[0]).toBe("[Content_Types].xml");
  });

  it("finds what a broken package lacks", async () => {
    const files = unzipSync(await exportDocx(exportInput(sampleThesis()), { rasterise: async () => null }));
    const media = Object.keys(files).find((n) => n.startsWith("word/media/"));
    expect(media).toBeDefined();
    delete files[media!];
    files["word/extra.bin"] = new Uint8Array([1]);
    files["word/styles.xml"] = new TextEncoder().encode("<w:styles>");
    const { zipSync } = await import("fflate");
    const found = problems(zipSync(files));
    expect(found.some((p) => p.includes(media!.slice(5)) && p.includes("missing"))).toBe(true);
    expect(found).toContain("word/extra.bin: no content type");
    expect(found).toContain("word/styles.xml: not well-formed");
  });
});
