// A stand-in for the web view's codec in unit tests: it "decodes" an image to the
// size its header declares (an SVG to its width and height attributes) and
// "encodes" to a short text naming what it was asked for.
import { utf8Bytes, utf8Text } from "../../core/bytes";
import { declaredSize } from "./imageHeader";
import type { DecodedImage, ImageCodec } from "./importImage";

export interface FakeCodec extends ImageCodec {
  decoded: number;
  encoded: string[];
}

export function fakeCodec(options: { undecodable?: boolean } = {}): FakeCodec {
  const codec: FakeCodec = {
    decoded: 0,
    encoded: [],
    async decode(bytes, type): Promise<DecodedImage> {
      codec.decoded++;
      if (options.undecodable) throw new Error("not an image");
      let size = declaredSize(bytes);
      if (type === "image/svg+xml") {
        const text = utf8Text(bytes);
        if (!text.includes("<svg")) throw new Error("not an image");
        const attr = (name: string) => Number(new RegExp(`${name}="(\\d+)"`).exec(text)?.[1] ?? 0);
        size = { width: attr("width"), height: attr("height") };
      }
      if (!size) throw new Error("not an image");
      return { ...size, source: null, close() {} };
    },
    async encode(_image, width, height, type, quality) {
      const text = `${type} ${width}x${height} q${quality}`;
      codec.encoded.push(text);
      return utf8Bytes(text);
    },
  };
  return codec;
}

/** The bytes a data address carries. */
export function dataUrlBytes(src: string): Uint8Array {
  const base64 = src.slice(src.indexOf(",") + 1);
  return Uint8Array.from(atob(base64), (ch) => ch.charCodeAt(0));
}
