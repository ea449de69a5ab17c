import { describe, expect, it } from "vitest";
import { createBackup, reviewFolder, writeToReviewFolder, type BackupSettings } from "./backup";
import { typedInvoke, type Invoke, type RawInvoke } from "./host";
import { testEnv } from "./modelTestEnv";
import { newThesis } from "./thesisDefaults";
import type { Thesis } from "./thesisTypes";

const START = Date.UTC(2026, 4, 3, 10);
const ON: BackupSettings = { backupFolder: "/home/anna/Cloud", autoBackup: true };

interface Call {
  name: string;
  args: Record<string, unknown>;
}

function fakeHost(failing: ReadonlySet<string> = new Set()) {
  const calls: Call[] = [];
  const invoke = typedInvoke(async (name, args) => {
    calls.push({ name, args });
    if (failing.has(name)) throw new Error("Cartella non scrivibile");
    return null;
  });
  return { calls, invoke };
}

function clock() {
  let time = START;
  return { now: () => time, at: (offset: number) => void (time = START + offset) };
}

const thesis = (title: string, author: string): Thesis => newThesis({ title, author }, testEnv(START));

describe("automatic backup", () => {
  it.each([
    ["Tesi", "Anna Rossi", "/home/anna/Cloud/Tesi - Anna Rossi", "Tesi.folium"],
    ["", "", "/home/anna/Cloud/Tesi", "Tesi.folium"],
    ["Porti: «Genova»", "", "/home/anna/Cloud/Porti- «Genova»", "Porti- «Genova».folium"],
  ])("title %j, author %j: one copy under Backup, and the review folder made beside it", async (title, author, folder, file) => {
    const host = fakeHost();
    const backup = createBackup(host.invoke, clock().now);
    await backup(ON, thesis(title, author), async (path) => void host.calls.push({ name: "thesis file", args: { path } }));
    expect(host.calls.map((c) => [c.name, c.args.path])).toEqual([
      ["make_dirs", `${folder}/Backup`],
      ["thesis file", `${folder}/Backup/${file}`],
      ["make_dirs", `${folder}/Revisione`],
    ]);
  });

  it("backs up again only more than 20 seconds after the last attempt, failed or not", async () => {
    const time = clock();
    const attempts: [number, string][] = [];
    let failing = true;
    const invoke = typedInvoke(async (name, args) => {
      if (name === "make_dirs" && String(args.path).endsWith("/Backup")) {
        attempts.push([time.now() - START, failing ? "failed" : "written"]);
        if (failing) throw new Error("Cartella non scrivibile");
      }
      return null;
    });
    const backup = createBackup(invoke, time.now);

    for (const offset of [0, 5_000, 20_000, 20_001, 25_000, 40_001, 40_002]) {
      time.at(offset);
      await backup(ON, thesis("Tesi", ""), async () => undefined).catch(() => (failing = false));
    }
    expect(attempts).toEqual([
      [0, "failed"],
      [20_001, "written"],
      [40_002, "written"],
    ]);
  });

  it("writes at once when the protection changed, however recent the last copy, and restarts the spacing", async () => {
    const time = clock();
    const written: number[] = [];
    const backup = createBackup(fakeHost().invoke, time.now);
    for (const [offset, dueNow] of [[0, false], [5_000, true], [10_000, false], [25_001, false]] as const) {
      time.at(offset);
      await backup(ON, thesis("Tesi", ""), async () => void written.push(offset), dueNow);
    }
    expect(written).toEqual([0, 5_000, 25_001]);
  });

  it.each<[string, Invoke | null, BackupSettings]>([
    ["the switch is off", fakeHost().invoke, { backupFolder: "/home/anna/Cloud", autoBackup: false }],
    ["no folder is set", fakeHost().invoke, { backupFolder: "", autoBackup: true }],
    ["there is no host", null, ON],
  ])("writes nothing when %s", async (_case, invoke, settings) => {
    const calls: Call[] = [];
    const recording = invoke && typedInvoke((name, args) => (calls.push({ name, args }), (invoke as unknown as RawInvoke)(name, args)));
    const written: string[] = [];
    await createBackup(recording, clock().now)(settings, thesis("Tesi", "Anna Rossi"), async (path) => void written.push(path));
    expect([...calls, ...written]).toEqual([]);
  });
});

describe("review folder", () => {
  it("lies beside the backups whether or not the automatic backup is on", async () => {
    const host = fakeHost();
    const off = { backupFolder: "/home/anna/Cloud", autoBackup: false };
    const anna = thesis("Tesi", "Anna Rossi");
    expect(reviewFolder(host.invoke, off, anna)).toBe("/home/anna/Cloud/Tesi - Anna Rossi/Revisione");
    expect(reviewFolder(null, off, anna)).toBeNull();
    expect(reviewFolder(host.invoke, { backupFolder: "", autoBackup: true }, anna)).toBeNull();

    const path = await writeToReviewFolder(host.invoke, off, anna, "Capitolo 1.docx", Uint8Array.of(80, 75, 3, 4));
    expect(path).toBe("/home/anna/Cloud/Tesi - Anna Rossi/Revisione/Capitolo 1.docx");
    expect(host.calls).toEqual([
      { name: "make_dirs", args: { path: "/home/anna/Cloud/Tesi - Anna Rossi/Revisione" } },
      { name: "write_binary_file", args: { path, base64: "UEsDBA==" } },
    ]);
    expect(await writeToReviewFolder(null, off, anna, "x.docx", "x")).toBeNull();
  });
});
