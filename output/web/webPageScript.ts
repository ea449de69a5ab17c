// The page's only script: the drawer on narrow screens, and the side-bar entry
// of the part being read marked as current. It reads ids from the page and
// never carries thesis text.
export const WEB_PAGE_SCRIPT = `(function () {
  var menu = document.querySelector(".menu");
  var side = document.getElementById("side");
  if (!menu || !side) return;
  function setOpen(open) {
    document.body.classList.toggle("open", open);
    menu.setAttribute("aria-expanded", open ? "true" : "false");
  }
  menu.addEventListener("click", function () { setOpen(!document.body.classList.contains("open")); });
  side.addEventListener("click", function (e) { if (e.target.closest && e.target.closest("a")) setOpen(false); });
  if (!("IntersectionObserver" in window)) return;
  var links = {};
  side.querySelectorAll("a[href^='#']").forEach(function (a) { links[decodeURIComponent(a.getAttribute("href").slice(1))] = a; });
  var observer = new IntersectionObserver(function (entries) {
    entries.forEach(function (entry) {
      var link = links[entry.target.id];
      if (!entry.isIntersecting || !link) return;
      side.querySelectorAll("a.on").forEach(function (a) { a.classList.remove("on"); });
      link.classList.add("on");
    });
  }, { rootMargin: "0px 0px -70% 0px" });
  Object.keys(links).forEach(function (id) { var target = document.getElementById(id); if (target) observer.observe(target); });
})();`;
