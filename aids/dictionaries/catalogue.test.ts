// @vitest-environment node
import { describe, expect, it } from "vitest";
import { catalogue, catalogueFor } from "./catalogue";

const labels = (lang: string) => catalogueFor(lang).map((e) => e.label);

describe("catalogueFor", () => {
  it.each<[string, string[]]>([
    ["it", ["Hunspell · it", "LibreOffice · th_it_IT_v2.dat"]],
    ["pt-PT", ["Hunspell · pt-PT", "LibreOffice · th_pt_PT.dat"]],
    ["en-US", ["Hunspell · en", "Hunspell · en-GB", "LibreOffice · th_en_US_v2.dat"]],
    ["nn", ["Hunspell · nn"]],
    ["ar", ["Hunspell · Ayaspell (ar)", "LibreOffice · th_ar.dat"]],
    ["mr", ["LibreOffice · th_mr_IN_v2.dat"]],
    ["xx", []],
  ])("%s", (lang, expected) => {
    expect(labels(lang)).toEqual(expected);
  });

  it("takes the same-language entry of a kind the exact language lacks", () => {
    const entries = catalogue().filter((e) => e.code.startsWith("pt"));
    expect(catalogueFor("pt-PT", entries.filter((e) => !(e.code === "pt-PT" && e.kind === "thesaurus"))).map((e) => e.label)).toEqual([
      "Hunspell · pt-PT",
      "LibreOffice · th_pt_BR.dat",
    ]);
  });

  it("points at the files and their folders", () => {
    const [spelling, thesaurus] = catalogueFor("it");
    expect(spelling!.url).toMatch(/\/main\/dictionaries\/it\/index\.dic$/);
    expect(spelling!.infoUrl).toMatch(/\/tree\/main\/dictionaries\/it$/);
    expect(thesaurus!.url).toMatch(/\/master\/it_IT\/th_it_IT_v2\.dat$/);
  });
});
