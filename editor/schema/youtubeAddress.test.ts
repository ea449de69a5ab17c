import { describe, expect, it } from "vitest";
import { isYoutubeAddress, youtubeEmbedUrl, youtubePageAddress } from "./youtubeAddress";

const ID = "dQw4w9WgXcQ";
const EMBED = `https://www.youtube-nocookie.com/embed/${ID}`;

describe("YouTube addresses", () => {
  it.each([
    [`https://www.youtube.com/watch?v=${ID}`, EMBED],
    [`https://youtube.com/watch?v=${ID}&t=90`, `${EMBED}?start=90`],
    [`https://m.youtube.com/watch?v=${ID}&t=1m30s`, `${EMBED}?start=90`],
    [`https://youtu.be/${ID}?t=42`, `${EMBED}?start=42`],
    [`youtu.be/${ID}`, EMBED],
    [`https://www.youtube.com/embed/${ID}?start=7`, `${EMBED}?start=7`],
    [`https://www.youtube.com/shorts/${ID}`, EMBED],
    [`https://www.youtube.com/live/${ID}`, EMBED],
    [`https://www.youtube.com/watch?v=${ID}&list=PLabc`, `${EMBED}?list=PLabc`],
    ["https://www.youtube.com/playlist?list=PLabc", "https://www.youtube-nocookie.com/embed/videoseries?list=PLabc"],
  ])("%s plays as %s", (address, embed) => {
    expect(isYoutubeAddress(address)).toBe(true);
    expect(youtubeEmbedUrl(address)).toBe(embed);
  });

  it.each([
    "https://vimeo.com/12345",
    "https://www.youtube.com/",
    "https://www.youtube.com/channel/UC123",
    "https://www.youtube.com/watch?v=<script>",
    "https://youtube.com.evil.example/watch?v=dQw4w9WgXcQ",
    "javascript:alert('youtube.com/watch?v=dQw4w9WgXcQ')",
    "not an address",
  ])("%s is not a video", (address) => {
    expect(isYoutubeAddress(address)).toBe(false);
    expect(youtubeEmbedUrl(address)).toBeNull();
  });

  it("a start given apart wins over the one in the address", () => {
    expect(youtubeEmbedUrl(`https://youtu.be/${ID}?t=5`, 60)).toBe(`${EMBED}?start=60`);
  });

  it.each([
    [`${EMBED}?start=30`, { src: `https://www.youtube.com/watch?v=${ID}`, start: 30 }],
    [`https://www.youtube.com/embed/${ID}`, { src: `https://www.youtube.com/watch?v=${ID}`, start: 0 }],
    ["https://www.youtube-nocookie.com/embed/videoseries?list=PLabc", { src: "https://www.youtube.com/playlist?list=PLabc", start: 0 }],
  ])("embed %s reads back as the page address", (embed, page) => {
    expect(youtubePageAddress(embed)).toEqual(page);
  });
});
