import { describe, expect, it } from "vitest";
import { doc, figure, imageRecord, p, text } from "../testNodes";
import { creditLine, figureUses, figuresToCheck, isImageToCheck, LICENSE_IDS, LICENSES, licenseFromText, licenseWarning } from "./licences";

const image = imageRecord;

describe("licence table", () => {
  it("gives each Creative Commons licence its Italian deed and the others none", () => {
    expect(Object.keys(LICENSES)).toEqual([...LICENSE_IDS]);
    const deeds = Object.fromEntries(LICENSE_IDS.map((id) => [id, LICENSES[id].deed]));
    expect(deeds).toEqual({
      own: "",
      cc0: "https://creativecommons.org/publicdomain/zero/1.0/deed.it",
      pdm: "https://creativecommons.org/publicdomain/mark/1.0/deed.it",
      by: "https://creativecommons.org/licenses/by/4.0/deed.it",
      "by-sa": "https://creativecommons.org/licenses/by-sa/4.0/deed.it",
      "by-nd": "https://creativecommons.org/licenses/by-nd/4.0/deed.it",
      "by-nc": "https://creativecommons.org/licenses/by-nc/4.0/deed.it",
      "by-nc-sa": "https://creativecommons.org/licenses/by-nc-sa/4.0/deed.it",
      "by-nc-nd": "https://creativecommons.org/licenses/by-nc-nd/4.0/deed.it",
      permission: "",
      unknown: "",
    });
    expect(LICENSE_IDS.filter((id) => LICENSES[id].level === "warn")).toEqual(["by-nd", "by-nc", "by-nc-sa", "by-nc-nd"]);
    expect(LICENSE_IDS.filter((id) => !LICENSES[id].needsAttribution)).toEqual(["own", "cc0", "pdm"]);
  });
});

describe("licence from text", () => {
  it.each([
    ["cc0", "cc0"],
    ["CC0", "cc0"],
    ["0", "cc0"],
    ["zero", "cc0"],
    ["pdm", "pdm"],
    ["publicdomain", "pdm"],
    ["Public Domain", "pdm"],
    ["by", "by"],
    ["BY-SA", "by-sa"],
    ["cc-by-nc", "by-nc"],
    ["cc by-nc-nd", "by-nc-nd"],
    ["ccby-nd", "by-nd"],
    ["permission", "permission"],
    ["own", "own"],
    ["sampling+", "unknown"],
    ["by 4.0", "unknown"],
    ["", "unknown"],
    ["constructor", "unknown"],
  ])("%j gives %s", (input, id) => {
    expect(licenseFromText(input)).toBe(id);
  });
});

describe("credit line", () => {
  it.each([
    ["own work says nothing", { license: "own", author: "Io", sourceUrl: "https://www.example.org/a" }, ""],
    ["author, licence and host without www", { license: "by", author: "Mario Rossi", sourceUrl: "https://www.flickr.com/photos/1" }, "Mario Rossi, CC BY, via flickr.com"],
    ["only the first www label goes", { license: "by-sa", author: "", sourceUrl: "https://commons.wikimedia.org/x" }, "CC BY-SA, via commons.wikimedia.org"],
    ["unknown licence names no licence", { license: "unknown", author: "Anna", sourceUrl: "" }, "Anna"],
    ["an invalid source is left out", { license: "cc0", author: "  ", sourceUrl: "non un indirizzo" }, "CC0"],
    ["a licence id not in the table counts as unknown", { license: "gpl", author: "", sourceUrl: "http://www.sito.it" }, "via sito.it"],
  ])("%s", (_, fields, credit) => {
    expect(creditLine(fields)).toBe(credit);
  });
});

describe("images and figures to check", () => {
  const images = [image("ok", "by"), image("nc", "by-nc"), image("unk", "unknown"), image("odd", "whatever")];
  const chapters = [
    { content: doc(figure("f1", "", { imageId: "ok" }), figure("f2", "", { imageId: "unk" })) },
    // A figure inside a quotation, one whose image was deleted, one with no image at all.
    { content: doc({ type: "blockquote", content: [figure("f3", "", { imageId: "nc" })] }, figure("f4", "", { imageId: "gone" }), figure("f5"), p(text("x"))) },
    { content: doc(figure("f6", "", { imageId: "odd" }), figure("f7", "", { imageId: "ok" })) },
  ];

  it("counts only the bad level as to check, warnings included as fine", () => {
    expect(images.map(isImageToCheck)).toEqual([false, false, true, true]);
    expect(figuresToCheck(chapters, images)).toBe(4);
    expect(licenseWarning(chapters, images)).toBe("4 figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.");
    expect(licenseWarning(chapters.slice(0, 1), [image("ok", "by"), image("unk", "own")])).toBeNull();
  });

  it("counts the figures that use each image", () => {
    expect(Object.fromEntries(figureUses(chapters))).toEqual({ ok: 2, unk: 1, nc: 1, gone: 1, odd: 1 });
  });
});
