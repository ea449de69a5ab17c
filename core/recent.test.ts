import { beforeEach, describe, expect, it } from "vitest";
import { addRecent, listRecent, readRecent, removeRecent } from "./recent";

beforeEach(() => localStorage.clear());

describe("recent list", () => {
  it("keeps one entry per path, most recent first, at most eight", () => {
    for (let i = 0; i < 10; i++) addRecent(`/t/${i}.folium`, `T${i}`, i);
    addRecent("/t/5.folium", "T5 again", 100);
    const list = readRecent();
    expect(list).toHaveLength(8);
    expect(list[0]).toEqual({ path: "/t/5.folium", title: "T5 again", openedAt: 100 });
    expect(list.filter((e) => e.path === "/t/5.folium")).toHaveLength(1);
    removeRecent("/t/5.folium");
    expect(readRecent().map((e) => e.path)).not.toContain("/t/5.folium");
  });

  it.each([["not json"], ["{}"], ['[{"path": 3}, null, "x"]']])("ignores a stored value of %j", (stored) => {
    localStorage.setItem("folium.recent", stored);
    expect(readRecent()).toEqual([]);
  });

  it("drops entries whose files are gone, and keeps the list when the host cannot tell", async () => {
    addRecent("/a.folium", "A", 1);
    addRecent("/b.folium", "B", 2);
    const gone = await listRecent(async () => [false, true] as never);
    expect(gone.map((e) => e.path)).toEqual(["/a.folium"]);
    expect(readRecent().map((e) => e.path)).toEqual(["/a.folium"]);

    const failing = await listRecent(async () => {
      throw new Error("host gone");
    });
    expect(failing.map((e) => e.path)).toEqual(["/a.folium"]);
    expect(await listRecent(null)).toHaveLength(1);
  });
});
