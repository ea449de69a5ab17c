import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { browserFileBridge } from "../../core/fileBridge";
import { startFakeOpenverse, type FakeOpenverse } from "../../tools/fakeOpenverse";
import { fakeCodec } from "./fakeCodec";
import {
  addedText,
  answerType,
  downloadFreeImage,
  hasMore,
  licenceBadge,
  readResults,
  searchFreeImages,
  searchUrl,
  type FreeImage,
  type FreeImageDeps,
} from "./freeImages";

let endpoint: FakeOpenverse;
let deps: FreeImageDeps;

beforeAll(async () => {
  endpoint = await startFakeOpenverse();
  const bridge = browserFileBridge();
  deps = { fetchJson: bridge.fetchJson, fetchUrl: bridge.fetchUrl, base: endpoint.base, codec: fakeCodec() };
});
afterAll(() => endpoint?.close());

describe("asking the catalogue", () => {
  it.each([
    ["modification", "https://x.org/v1/images/?q=faro+rosso&page_size=20&page=1&mature=false&license_type=modification"],
    ["commercial", "https://x.org/v1/images/?q=faro+rosso&page_size=20&page=1&mature=false&license_type=commercial%2Cmodification"],
    ["all", "https://x.org/v1/images/?q=faro+rosso&page_size=20&page=1&mature=false"],
  ] as const)("sends the query keys for %s", (choice, url) => {
    expect(searchUrl("https://x.org/v1/", "  faro rosso ", 1, choice)).toBe(url);
  });

  it.each([
    ["modification", ["Faro di Livorno", "Faro al tramonto", "Faro nella nebbia", "Faro strano"]],
    ["commercial", ["Faro di Livorno", "Faro al tramonto", "Faro strano"]],
    ["all", ["Faro di Livorno", "Faro al tramonto", "", "Faro nella nebbia", "Faro strano"]],
  ] as const)("finds what the %s choice allows", async (choice, titles) => {
    const results = await searchFreeImages(deps, "faro", 1, choice);
    expect(results.map((r) => r.title)).toEqual(titles);
  });

  it("reads every field of a result and makes its badge", async () => {
    const [first] = await searchFreeImages(deps, "livorno", 1, "all");
    expect(first).toEqual({
      id: "faro-1",
      title: "Faro di Livorno",
      creator: "Mario Rossi",
      landingUrl: "https://www.flickr.com/photos/faro-1",
      imageUrl: `${endpoint.origin}/files/faro-1.png`,
      thumbnailUrl: `${endpoint.origin}/v1/images/faro-1/thumb/`,
      license: "by-sa",
      licenseVersion: "4.0",
      licenseUrl: "https://creativecommons.org/licenses/by-sa/4.0/",
      source: "flickr",
    });
    expect(licenceBadge(first!)).toBe("CC BY-SA 4.0");
  });

  it("pages while every page came back full", async () => {
    const pages = [await searchFreeImages(deps, "molti", 1, "all"), await searchFreeImages(deps, "molti", 2, "all"), await searchFreeImages(deps, "molti", 3, "all")];
    expect(pages.map((p) => p.length)).toEqual([20, 20, 5]);
    expect([hasMore(20, 1), hasMore(40, 2), hasMore(45, 3), hasMore(0, 0)]).toEqual([true, true, false, false]);
  });

  it("shows what it can of a broken answer and never fails on one", async () => {
    const results = await searchFreeImages(deps, "rotto", 1, "all");
    expect(results).toEqual([
      expect.objectContaining({ id: "7", title: "42", creator: "", license: "", thumbnailUrl: "", imageUrl: `${endpoint.origin}/files/faro-2.png` }),
    ]);
    expect(licenceBadge(results[0]!)).toBe("Da verificare");
    expect(readResults(null)).toEqual([]);
    expect(readResults({ results: "nessuno" })).toEqual([]);
    expect(readResults({ results: [{ title: "senza immagine" }, { url: "javascript:alert(1)", thumbnail: "file:///etc/passwd" }] })).toEqual([]);
  });

  it.each(["errore", "faro"])("fails with one message whatever goes wrong (%s)", async (query) => {
    const failing = query === "faro" ? { ...deps, base: "http://127.0.0.1:9/v1" } : deps;
    await expect(searchFreeImages(failing, query, 1, "all")).rejects.toThrow("Ricerca non riuscita. Controlla la connessione a internet e riprova.");
  });
});

describe("saving a result", () => {
  const find = async (title: string) => (await searchFreeImages(deps, "faro", 1, "all")).find((r) => r.title === title)!;

  it("stores the full image scaled, with its verified licence, author and source", async () => {
    const image = await downloadFreeImage(await find("Faro di Livorno"), deps);
    expect(image).toMatchObject({
      name: "Faro di Livorno",
      width: 2400,
      height: 1600,
      license: "by-sa",
      author: "Mario Rossi",
      sourceUrl: "https://www.flickr.com/photos/faro-1",
      licenseUrl: "https://creativecommons.org/licenses/by-sa/4.0/",
      licenseVerified: true,
    });
    expect(image.src.startsWith("data:image/png;base64,")).toBe(true);
    expect(addedText(image)).toBe("Immagine aggiunta (CC BY-SA, Mario Rossi)");
  });

  it("falls back to the thumbnail when the full image cannot be had", async () => {
    const image = await downloadFreeImage(await find("Faro nella nebbia"), deps);
    expect(image).toMatchObject({ width: 40, height: 30, license: "by-nc", licenseVerified: true });
  });

  it("keeps an unrecognised licence as unknown and unverified, and names an untitled image", async () => {
    const strange = await downloadFreeImage(await find("Faro strano"), deps);
    expect(strange).toMatchObject({ license: "unknown", licenseVerified: false, licenseUrl: "https://creativecommons.org/licenses/sampling+/1.0/" });
    const untitled = await downloadFreeImage(await find(""), deps);
    expect(untitled).toMatchObject({ name: "Immagine", license: "by-nd", author: "Anna Bianchi" });
    const zero: FreeImage = { ...(await find("Faro al tramonto")), licenseUrl: "" };
    const cc0 = await downloadFreeImage(zero, deps);
    expect(cc0).toMatchObject({ license: "cc0", licenseUrl: "https://creativecommons.org/publicdomain/zero/1.0/deed.it", author: "" });
    expect(addedText(cc0)).toBe("Immagine aggiunta (CC0)");
  });

  it("fails with the download's reason when neither image can be had", async () => {
    const gone = { ...(await find("Faro nella nebbia")), thumbnailUrl: `${endpoint.origin}/files/nessuno.png` };
    await expect(downloadFreeImage(gone, deps)).rejects.toThrow("HTTP 404");
  });

  it.each([
    ["image/png; charset=binary", "image/png"],
    ["", "image/jpeg"],
    ["IMAGE/WEBP", "image/webp"],
  ])("takes the type %j as %s", (header, type) => {
    expect(answerType(header)).toBe(type);
  });
});
