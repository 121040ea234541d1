// The three standard streams of a program on the page, linked in with
// --js-library in place of Emscripten's file system: the page gives each
// run two byte functions, Module.lies(n) (at most n bytes of standard input,
// none at its end) and Module.schreibe(fd, bytes) (what the program writes
// to standard output, fd 1, or standard error, fd 2, in the order written).
// The bytes pass unchanged, so the page sees exactly what a terminal would.
mergeInto(LibraryManager.library, {
  fd_write: function(fd, iov, iovcnt, pnum) {
    if (fd !== 1 && fd !== 2) return {{{ cDefine('EBADF') }}};
    var num = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = {{{ makeGetValue('iov', C_STRUCTS.iovec.iov_base, 'i32') }}} >>> 0;
      var len = {{{ makeGetValue('iov', C_STRUCTS.iovec.iov_len, 'i32') }}} >>> 0;
      iov += {{{ C_STRUCTS.iovec.__size__ }}};
      // A copy: the program's memory is reused as soon as it goes on.
      if (len) Module['schreibe'](fd, HEAPU8.slice(ptr, ptr + len));
      num += len;
    }
    {{{ makeSetValue('pnum', 0, 'num', 'i32') }}};
    return 0;
  },

  fd_read: function(fd, iov, iovcnt, pnum) {
    if (fd !== 0) return {{{ cDefine('EBADF') }}};
    var num = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = {{{ makeGetValue('iov', C_STRUCTS.iovec.iov_base, 'i32') }}} >>> 0;
      var len = {{{ makeGetValue('iov', C_STRUCTS.iovec.iov_len, 'i32') }}} >>> 0;
      iov += {{{ C_STRUCTS.iovec.__size__ }}};
      var teil = len ? Module['lies'](len) : new Uint8Array(0);
      HEAPU8.set(teil, ptr);
      num += teil.length;
      // A short read is all there is for now, as at a terminal.
      if (teil.length < len) break;
    }
    {{{ makeSetValue('pnum', 0, 'num', 'i32') }}};
    return 0;
  },
});
