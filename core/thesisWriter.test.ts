import { describe, expect, it } from "vitest";
import type { Invoke } from "./host";
import { testEnv } from "./modelTestEnv";
import { FAKE_AUTOSAVE_SLOT, fakePieceHost } from "./pieceHostTestKit";
import { doc } from "./storeTestKit";
import { newThesis } from "./thesisDefaults";
import { serializeThesis, thesisFileSegments } from "./thesisFile";
import type { ImageRecord, Thesis } from "./thesisTypes";
import { COMPARED_CHARS, createThesisWriter, STAGE_CHARS } from "./thesisWriter";

const PATH = "/home/anna/Tesi.folium";

function image(id: string, size: number): ImageRecord {
  return { id, addedAt: 0, name: id, src: `data:image/png;base64,${"A".repeat(size)}`, width: 1, height: 1, license: "", author: "", sourceUrl: "", licenseUrl: "", licenseVerified: false } as ImageRecord;
}

function sample(): Thesis {
  const made = newThesis({ title: "Città" }, testEnv());
  const chapters = made.chapters.map((c, i) => ({ ...c, content: doc(`primo ${i}`, `secondo ${i}`, `terzo ${i}`) }));
  return { ...made, chapters, images: [image("small", 10), image("big", STAGE_CHARS * 2 + 7)] };
}

/** The same thesis with the second paragraph of the first chapter retyped. */
function retyped(thesis: Thesis, words: string): Thesis {
  const [first, ...rest] = thesis.chapters;
  const blocks = [...first!.content.content];
  blocks[1] = doc(words).content[0]!;
  return { ...thesis, chapters: [{ ...first!, content: { ...first!.content, content: blocks } }, ...rest] };
}

function harness() {
  const disk = new Map<string, string>();
  const host = fakePieceHost(disk);
  const calls: { name: string; size: number; args: Record<string, unknown> }[] = [];
  const invoke: Invoke = async <T,>(name: string, args: Record<string, unknown> = {}) => {
    calls.push({ name, size: JSON.stringify(args).length, args });
    const answer = host.handle(name, args);
    if (answer === undefined) throw new Error(`unexpected command ${name}`);
    return answer as T;
  };
  return { disk, host, calls, writer: createThesisWriter(invoke) };
}

describe("writing the thesis through the host's pieces", () => {
  it("writes exactly the file text, into the automatic copy and the thesis file", async () => {
    const h = harness();
    const thesis = sample();
    await h.writer.write(thesis, { autosave: true, path: PATH });
    expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toBe(serializeThesis(thesis));
    expect(h.disk.get(PATH)).toBe(serializeThesis(thesis));
    // A large image goes in slices, and no message carries much more than one slice.
    expect(Math.max(...h.calls.map((c) => c.size))).toBeLessThan(STAGE_CHARS + 1024);
  });

  it("never ends a slice between the two halves of a character outside the basic plane", async () => {
    const h = harness();
    const probe = image("wide", 0);
    const lead = JSON.stringify({ ...probe, name: "" }).indexOf('"name":"') + '"name":"'.length;
    const wide = { ...probe, name: `${"a".repeat(STAGE_CHARS - 1 - lead)}𝑥 e poi il resto` };
    expect(JSON.stringify(wide).charCodeAt(STAGE_CHARS - 1)).toBe(0xd835);
    const thesis = { ...sample(), images: [wide] };
    await h.writer.write(thesis, { autosave: true, path: null });
    expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toBe(serializeThesis(thesis));
  });

  it("after retyping one paragraph sends only that paragraph, and the file still reads whole", async () => {
    const h = harness();
    const first = sample();
    await h.writer.write(first, { autosave: true, path: null });
    const before = h.host.stagedKeys().length;
    const second = retyped(first, "riscritto");
    await h.writer.write(second, { autosave: true, path: null });
    expect(h.host.stagedKeys().slice(before)).toHaveLength(1);
    const third = retyped(second, "riscritto ancora");
    await h.writer.write(third, { autosave: false, path: PATH });
    expect(h.disk.get(PATH)).toBe(serializeThesis(third));
    expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toBe(serializeThesis(second));
  });

  it("names each chapter's blocks in one run, so an autosave's message does not grow with the chapters", async () => {
    const partsWith = async (blocks: number) => {
      const h = harness();
      const base = sample();
      const paragraphs = Array.from({ length: blocks }, (_, i) => `paragrafo ${i}`);
      const thesis = { ...base, chapters: base.chapters.map((c) => ({ ...c, content: doc(...paragraphs) })) };
      await h.writer.write(thesis, { autosave: true, path: null });
      await h.writer.write(retyped(thesis, "riscritto"), { autosave: true, path: null });
      expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toBe(serializeThesis(retyped(thesis, "riscritto")));
      return (h.calls.filter((c) => c.name === "thesis_write").at(-1)!.args.parts as unknown[]).length;
    };
    expect(await partsWith(300)).toBe(await partsWith(2));
  });

  it("sends again what the host lost, once, and fails when the host still misses it", async () => {
    const h = harness();
    const thesis = sample();
    await h.writer.write(thesis, { autosave: true, path: null });
    h.host.forget();
    const next = retyped(thesis, "dopo un riavvio");
    await h.writer.write(next, { autosave: true, path: null });
    expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toBe(serializeThesis(next));

    const stubborn = createThesisWriter(async <T,>() => ({ missing: ["x"] }) as T);
    await expect(stubborn.write(next, { autosave: true, path: null })).rejects.toThrow();
  });

  /** An image whose text puts a character outside the basic plane across two compared stretches. */
  function withWideImage(thesis: Thesis): Thesis {
    const probe = image("wide", 0);
    const lead = JSON.stringify(probe).indexOf('"name":"') + '"name":"'.length;
    const wide = { ...probe, name: `${"a".repeat(COMPARED_CHARS - 1 - lead)}𝑥 e poi il resto` };
    expect(JSON.stringify(wide).charCodeAt(COMPARED_CHARS - 1)).toBe(0xd835);
    return { ...thesis, images: [wide, ...thesis.images] };
  }

  it.each<[string, (thesis: Thesis) => Thesis, (file: string) => string, "one" | "all"]>([
    ["the file exactly as it would be written: only the retyped paragraph goes", (t) => t, (file) => file, "one"],
    ["a file with a byte-order mark: everything goes, as after a restart", (t) => t, (file) => `\ufeff${file}`, "all"],
    ["a file the app would write differently: everything goes", (t) => t, (file) => file.replace('"format":"folium",', '"format":"folium", '), "all"],
    ["a file that differs only deep inside an image: everything goes", (t) => t, (file) => file.replace(/A{5000}/, (run) => `${run.slice(1)}B`), "all"],
    ["a file with a character outside the basic plane where the comparison moves on: only the retyped paragraph goes", withWideImage, (file) => file, "one"],
  ])("after opening %s", async (_case, made, onDisk, sent) => {
    const h = harness();
    const thesis = made(sample());
    const file = onDisk(serializeThesis(thesis));
    h.disk.set(PATH, file);
    await h.writer.adopt(thesis, file, { autosave: false, path: PATH });
    const next = retyped(thesis, "dopo l’apertura");
    await h.writer.write(next, { autosave: true, path: PATH });
    expect(h.disk.get(PATH)).toBe(serializeThesis(next));
    const pieces = new Set(thesisFileSegments(next).flatMap((s) => (typeof s === "string" ? [] : [s.key])));
    expect(new Set(h.host.stagedKeys()).size).toBe(sent === "one" ? 1 : pieces.size);
  });

  it("runs writes one at a time in the order asked, so the last asked is the one on disk", async () => {
    const h = harness();
    const versions = [sample()];
    for (let i = 1; i < 5; i++) versions.push(retyped(versions[i - 1]!, `versione ${i}`));
    await Promise.all(versions.map((v) => h.writer.write(v, { autosave: true, path: PATH })));
    expect(h.disk.get(PATH)).toBe(serializeThesis(versions[4]!));
  });
});

describe("writing one opaque text", () => {
  it("sends it in slices as one piece, in the order asked even when it is made slowly, and a plain write after it still works", async () => {
    const h = harness();
    const sealed = `{"folium":"encrypted","doc":"${"x".repeat(STAGE_CHARS * 2)}"}`;
    let release!: () => void;
    const slow = new Promise<string>((done) => (release = () => done(sealed)));
    const first = h.writer.writeText(() => slow, { autosave: true, path: PATH });
    const second = h.writer.writeText(async () => "newer", { autosave: false, path: PATH });
    release();
    await Promise.all([first, second]);
    expect(h.disk.get(FAKE_AUTOSAVE_SLOT)).toBe(sealed);
    expect(h.disk.get(PATH)).toBe("newer");
    expect(Math.max(...h.calls.map((c) => c.size))).toBeLessThan(STAGE_CHARS + 1000);

    const thesis = sample();
    await h.writer.write(thesis, { autosave: false, path: PATH });
    expect(h.disk.get(PATH)).toBe(serializeThesis(thesis));
  });
});
