// An asset imported with "?url" is its address in the built app.
declare module "*?url" {
  const url: string;
  export default url;
}
