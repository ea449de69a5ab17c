import { describe, expect, it } from "vitest";
import { readParts, xmlText } from "../output/docx/docxTestKit";
import { exportDocx } from "../output/docx/exportDocx";
import { approvalCode } from "./approvalCode";
import { chapterHash } from "./chapterHash";
import { chapterNamed, reviewKit, type ReviewKit } from "./reviewTestKit";
import { CHANGED_SINCE_SENT, chapterState, NOT_SENT, typographyProblems, WRONG_CODE } from "./reviewState";
import { FROZEN } from "./reviewActions";
import { INVALID_EMAIL } from "./reviewMail";

const codeOf = (kit: ReviewKit, title: string) => chapterNamed(kit, title).approval!.code;
const log = (kit: ReviewKit) => kit.thesis().reviewLog!.map((e) => [e.kind, e.detail]);
const edit = (kit: ReviewKit, title: string, text: string) =>
  kit.store.getState().updateChapter(chapterNamed(kit, title).id, { content: { type: "doc", content: [{ type: "paragraph", content: [{ type: "text", text }] }] } });

describe("sending chapters", () => {
  it("skips a chapter whose save dialog was cancelled and sends, logs and mails only the others", async () => {
    const kit = reviewKit();
    kit.dialogAnswers.push(null, "/home/anna/C.docx");
    const result = await kit.review.sendChapters(["cB", "cC"]);
    expect(kit.saves.map((s) => [s.defaultName, s.filters])).toEqual([
      ["Anna Rossi - Città lente - Capitolo 01 B.docx", [{ name: "Word", extensions: ["docx"] }]],
      ["Anna Rossi - Città lente - Capitolo 02 C.docx", [{ name: "Word", extensions: ["docx"] }]],
    ]);
    expect(chapterNamed(kit, "B").approval).toBeUndefined();
    const c = chapterNamed(kit, "C").approval!;
    expect(c).toEqual({ status: "sent", hash: await chapterHash(chapterNamed(kit, "C")), code: c.code, sentAt: kit.now() });
    expect(result).toEqual({ saved: null, folder: null, sent: [{ title: "C", code: c.code }] });
    expect(log(kit)).toEqual([["sent", "C"]]);
    expect(kit.thesisSaves).toBe(1);
    expect(kit.mails).toHaveLength(1);
    const body = decodeURIComponent(kit.mails[0]!.split("&body=")[1]!);
    expect(body).toContain(`• C — codice di approvazione: ${c.code}`);
    expect(body).not.toContain("• B");
    expect(body).toContain("I file sono allegati a questa e-mail");
  });

  it("writes into the review folder when there is one and names the folder in the e-mail", async () => {
    const kit = reviewKit({ folder: "/cloud/Città lente - Anna Rossi/Revisione" });
    const result = await kit.review.sendChapters(["cC", "cA"]);
    expect(kit.written.map((w) => w.name)).toEqual(["Anna Rossi - Città lente - Capitolo 02 C.docx", "Anna Rossi - Città lente - A.docx"]);
    expect(kit.saves).toEqual([]);
    expect(result.saved).toBe("review-folder");
    expect(decodeURIComponent(kit.mails[0]!)).toContain("I file sono nella cartella condivisa: /cloud/Città lente - Anna Rossi/Revisione");
    expect(log(kit)[0]![1]).toBe("C; A");
  });

  it("marks a download as such", async () => {
    const kit = reviewKit();
    expect((await kit.review.sendChapters(["cA"])).saved).toBe("downloaded");
  });

  it.each([
    ["the review folder", { folder: "/f", failWriteAt: 1 }],
    ["the save dialog", {}],
  ])("stops at a write failure in %s: earlier chapters stay sent, but no log, save or e-mail", async (_where, options) => {
    const kit = reviewKit(options);
    kit.dialogAnswers.push("/a.docx", new Error("disco pieno"));
    await expect(kit.review.sendChapters(["cA", "cB"])).rejects.toThrow("disco pieno");
    expect([chapterNamed(kit, "A").approval?.status, chapterNamed(kit, "B").approval]).toEqual(["sent", undefined]);
    expect([log(kit), kit.thesisSaves, kit.mails]).toEqual([[], 0, []]);
  });

  it("refuses an address that is not one plain address before writing or marking anything", async () => {
    const kit = reviewKit();
    kit.store.getState().updateMeta({ supervisorEmail: "m.bianchi@uni.it?bcc=altro@x.it" });
    await expect(kit.review.sendChapters(["cA"])).rejects.toThrow(INVALID_EMAIL);
    expect([kit.saves, kit.exported, chapterNamed(kit, "A").approval, log(kit)]).toEqual([[], [], undefined, []]);
  });

  it("never sends an approved chapter again, but sends one changed since its approval", async () => {
    const kit = reviewKit();
    kit.store.getState().updateChapter("cB", { title: "Capitolo 1" });
    await kit.review.sendChapters(["cA", "cB"]);
    for (const id of ["cA", "cB"]) await kit.review.approveChapter(id, kit.thesis().chapters.find((c) => c.id === id)!.approval!.code, "Bianchi");
    kit.store.getState().moveChapter(1, 2);
    await kit.review.sendChapters(["cA", "cB"]);
    expect(kit.thesis().chapters.map((c) => [c.id, c.approval?.status])).toEqual([
      ["cA", "approved"],
      ["cC", undefined],
      ["cB", "sent"],
    ]);
    expect(kit.exported).toHaveLength(3);
  });

  it("hands the Word export the chapter with its number in the thesis and the approval page", async () => {
    let docx: Uint8Array | null = null;
    const kit = reviewKit({ writeDocx: async (input, closing) => (docx = await exportDocx(input, { closing, rasterise: async () => null })) });
    await kit.review.sendChapters(["cC"]);
    const text = xmlText(readParts(docx!).document);
    expect(text).toContain("2. C\n");
    expect(text).toContain("Approvazione del relatore\n");
    expect(text).toContain(`Codice di approvazione: ${codeOf(kit, "C")}\n`);
    expect(text).not.toContain("\nA\n");
    // The approval page ends the file.
    expect(text.trimEnd().endsWith(`Firma: ${"_".repeat(24)}`)).toBe(true);
  });
});

describe("recording an approval", () => {
  it.each([
    ["a chapter never sent", (_k: ReviewKit) => "ABC-DEF-GHJ", false, NOT_SENT],
    ["a wrong code", (_k: ReviewKit) => approvalCode(() => new Uint8Array(9)), false, WRONG_CODE],
    ["the right code after an edit", (k: ReviewKit) => codeOf(k, "B"), true, CHANGED_SINCE_SENT],
  ])("refuses %s and changes nothing", async (_case, code, editFirst, error) => {
    const kit = reviewKit();
    if (error !== NOT_SENT) await kit.review.sendChapters(["cB"]);
    if (editFirst) edit(kit, "B", "nuovo testo");
    const before = kit.thesis().reviewLog!.length;
    expect(await kit.review.approveChapter("cB", code(kit), "Bianchi")).toBe(error);
    expect(chapterNamed(kit, "B").approval?.status ?? "none").not.toBe("approved");
    expect(kit.thesis().reviewLog).toHaveLength(before);
  });

  it("accepts the code typed loosely, locks the chapter and logs who approved", async () => {
    const kit = reviewKit();
    await kit.review.sendChapters(["cB"]);
    const sent = chapterNamed(kit, "B").approval!;
    kit.setNow(kit.now() + 60_000);
    const typed = ` ${sent.code.replace(/-/g, " ").toLowerCase()} `;
    expect(await kit.review.approveChapter("cB", typed, "  Prof. Bianchi ")).toBeNull();
    expect(chapterNamed(kit, "B").approval).toEqual({ ...sent, status: "approved", approvedBy: "Prof. Bianchi", approvedAt: kit.now() });
    expect(log(kit).at(-1)).toEqual(["approved", "B — Prof. Bianchi"]);
    expect(kit.thesisSaves).toBe(2);
    expect(await chapterState(chapterNamed(kit, "B"))).toBe("approved");
  });

  it("after an edit and a new sending, takes the new code and refuses the old one", async () => {
    const kit = reviewKit();
    await kit.review.sendChapters(["cB"]);
    const old = codeOf(kit, "B");
    edit(kit, "B", "corretto");
    await kit.review.sendChapters(["cB"]);
    const fresh = codeOf(kit, "B");
    expect(fresh).not.toBe(old);
    expect(await kit.review.approveChapter("cB", old, "Bianchi")).toBe(WRONG_CODE);
    expect(await kit.review.approveChapter("cB", fresh, "Bianchi")).toBeNull();
  });

  it("on a frozen thesis is refused by the store and logs nothing", async () => {
    const kit = reviewKit();
    await kit.review.sendChapters(["cB"]);
    kit.store.getState().freeze({ at: kit.now(), salt: "0".repeat(32), pinHash: "0".repeat(64) });
    const before = log(kit);
    expect(await kit.review.approveChapter("cB", codeOf(kit, "B"), "Bianchi")).toBe(FROZEN);
    expect(log(kit)).toEqual(before);
  });
});

describe("unlocking, the review switch and the final-version problems", () => {
  it("unlocking removes the approval and logs it; the chapter must go again", async () => {
    const kit = reviewKit();
    await kit.review.sendChapters(["cB"]);
    await kit.review.approveChapter("cB", codeOf(kit, "B"), "Bianchi");
    await kit.review.unlockChapter("cB");
    expect(chapterNamed(kit, "B").approval).toBeUndefined();
    expect(log(kit).at(-1)).toEqual(["unfrozen", "B"]);
  });

  it("lists chapters not approved, and an approved one renumbered after a move as modified", async () => {
    const kit = reviewKit();
    // Titles that carry their number follow it when chapters move.
    kit.store.getState().updateChapter("cB", { title: "Capitolo 1" });
    await kit.review.sendChapters(["cA", "cB"]);
    for (const id of ["cA", "cB"]) await kit.review.approveChapter(id, kit.thesis().chapters.find((c) => c.id === id)!.approval!.code, "Bianchi");
    expect(await typographyProblems(kit.thesis())).toEqual([]);
    await kit.review.setReviewRequired(true);
    expect(await typographyProblems(kit.thesis())).toEqual([{ chapterId: "cC", title: "C", reason: "not-approved" }]);
    kit.store.getState().moveChapter(1, 2);
    const moved = kit.thesis().chapters.find((c) => c.id === "cB")!;
    expect(moved.title).not.toBe("Capitolo 1");
    expect(await typographyProblems(kit.thesis())).toEqual([
      { chapterId: "cC", title: "C", reason: "not-approved" },
      { chapterId: "cB", title: moved.title, reason: "modified" },
    ]);
    expect(await chapterState(moved)).toBe("modified");
  });

  it("logs the switch both ways with an empty detail and saves", async () => {
    const kit = reviewKit();
    await kit.review.setReviewRequired(true);
    await kit.review.setReviewRequired(false);
    expect([log(kit), kit.thesis().meta.reviewRequired, kit.thesisSaves]).toEqual([[["enabled", ""], ["disabled", ""]], false, 2]);
  });

  it("logs edits without review only once the thesis has used review, once per chapter until the next switch", async () => {
    const kit = reviewKit();
    const stop = kit.review.watchEdits();
    edit(kit, "A", "uno bis");
    expect(log(kit)).toEqual([]);
    await kit.review.sendChapters(["cB"]);
    await kit.review.setReviewRequired(true);
    edit(kit, "A", "uno ter");
    await kit.review.setReviewRequired(false);
    edit(kit, "A", "uno quater");
    edit(kit, "A", "uno quinquies");
    edit(kit, "C", "cinque");
    kit.store.getState().updateMeta({ title: "Altro titolo" });
    expect(log(kit).slice(3)).toEqual([
      ["edited-unreviewed", "A"],
      ["edited-unreviewed", "C"],
    ]);
    await kit.review.setReviewRequired(false);
    edit(kit, "A", "di nuovo");
    expect(log(kit).at(-1)).toEqual(["edited-unreviewed", "A"]);
    stop();
  });
});
